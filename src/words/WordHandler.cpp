/*
 * Keeps one word-area slot in step with its saved record. Loading copies the record into the slot,
 * then either shows the lock and stops or puts the saved letter back as a card from the pool.
 * Letter changes go through SetLetter and ResetLetter, which write slot and record together and
 * find the record by Index, so Index has to be set first.
 */
#include "words/WordHandler.h"

#include "board/LetterHandler.h"
#include "board/LetterPoolManager.h"
#include "core/LevelManager.h"
#include "data/LetterText.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/TextMesh.h"

namespace Zephyrtiles {

namespace {}  // namespace

void WordHandler::LoadInformation(const WordAreaCard& wordAreaCard, int levelIndex) {
    Index = wordAreaCard.Index;
    IsActive = wordAreaCard.IsActive;
    LockLevelCount = wordAreaCard.LockLevelCount;
    // The slot opens on the level equal to its count: with LockLevelCount 5 it is locked on level
    // 4 and open on 5.
    if (levelIndex < LockLevelCount) {
        // A locked slot loads nothing more: its saved letter, if any, waits for its level.
        SetLockText(LockLevelCount);
        return;
    }
    Row = wordAreaCard.Row;
    Column = wordAreaCard.Column;
    IsFull = wordAreaCard.IsFull;
    _currentLetter = wordAreaCard.Letter;
    // The restored card writes the slot's word-area record back through SetLetter, unchanged.
    if (IsFull)
        CreateNewCard(LetterTransform->position(), *_currentLetter);
}

void WordHandler::SetLetter(const std::string& letter) {
    _currentLetter = UpperCase(letter);
    IsFull = true;
    WordAreaCard& record = Record();
    record.IsFull = true;
    record.Letter = letter;
}

// Clears the letter only; CurrentLetterHandler keeps its value until SetCurrentLetter or
// CreateNewCard changes it.
void WordHandler::ResetLetter() {
    _currentLetter = std::string();
    IsFull = false;
    WordAreaCard& record = Record();
    record.IsFull = false;
    record.Letter.clear();
}

void WordHandler::SetCurrentLetter(LetterHandler* currentLetterHandler) {
    CurrentLetterHandler = currentLetterHandler;
}

void WordHandler::CreateNewCard(glm::vec3 position, const std::string& letter) {
    Engine::SceneObject* card = LetterPoolManager::Instance->GetLetter();
    card->SetActive(true);
    card->transform().SetParent(transform(), true);
    card->transform().SetPosition(position);
    auto* handler = card->GetComponent<LetterHandler>();
    handler->SetLetter(letter);
    handler->SetLastWordAreaIndex(Index);
    CurrentLetterHandler = handler;
    SetLetter(letter);
}

bool WordHandler::IsColliderOn() const {
    return _collider != nullptr && _collider->enabled();
}

void WordHandler::SetSlotColors(Engine::Color open, Engine::Color locked) {
    _lockedColor = locked;
    if (_slotRenderer == nullptr)
        return;
    // The lock text doubles as the locked state, since SetLockText fills it. The locked colour is
    // stored above even without a renderer, so a slot locked after this call still gets it.
    const bool showsLock = LockText != nullptr && !LockText->text.empty();
    _slotRenderer->material.color = showsLock ? _lockedColor : open;
}

void WordHandler::SetLockText(int levelCount) {
    LockText->text = "Level " + std::to_string(levelCount);
    // The touch ray passes through a locked slot, so no card can be put into it.
    _collider->SetEnabled(false);
    if (_slotRenderer != nullptr)
        _slotRenderer->material.color = _lockedColor;
}

// Index is used without a bounds check, so it must be a position in the level's saved slot list.
WordAreaCard& WordHandler::Record() const {
    return LevelManager::instance->WordAreaData->wordAreaGrid
        .WordAreaCards[static_cast<std::size_t>(Index)];
}

}  // namespace Zephyrtiles
