#include "board/GridElementHandler.h"

#include <algorithm>

#include "board/GridLockHandler.h"
#include "board/GridManager.h"
#include "board/LetterHandler.h"
#include "board/LetterPoolManager.h"
#include "core/LevelManager.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/Tween.h"

namespace Zephyrtiles {

namespace {
constexpr glm::vec3 kUp{0.0f, 1.0f, 0.0f};
constexpr glm::vec3 kForward{0.0f, 0.0f, 1.0f};
}  // namespace

void GridElementHandler::LoadInformation(DealWordCard& dealWordCard) {
    Index = dealWordCard.Index;
    IsActive = dealWordCard.IsActive;
    if (!IsActive) {
        gameObject()->SetActive(false);
        return;
    }
    Row = dealWordCard.Row;
    Column = dealWordCard.Column;
    LockCoinAmount = dealWordCard.LockCoinAmount;
    IsLock = dealWordCard.IsLock;
    LinkedLetters = &dealWordCard.LinkedLetters;
    if (IsLock) {
        // A locked cell shows no cards.
        OpenLockHandler();
        return;
    }
    // Also writes the shared board record: see CloseLockHandler.
    CloseLockHandler();
    if (!LinkedLetters->empty())
        CreateWordCards();
}

void GridElementHandler::OpenLockHandler() {
    LockHandler->SetActive(true);
    IsLock = true;
    LockHandler->GetComponent<GridLockHandler>()->SetCost(LockCoinAmount);
}

void GridElementHandler::CloseLockHandler() {
    LockHandler->SetActive(false);
    IsLock = false;
    // Marks this cell's record in the board record, shared by all levels and saved, as open.
    GridManager::Instance->ActivateGridElement(Index);
}

void GridElementHandler::CreateWordCards() {
    for (std::size_t k = 0; k < LinkedLetters->size(); ++k)
        CreateNewCard(StackPosition(static_cast<int>(k)), (*LinkedLetters)[k], Index);
    InactiveCollider();
}

void GridElementHandler::AddNewLetterToList(const std::string& newLetter) {
    LinkedLetters->push_back(newLetter);
}

void GridElementHandler::CreateNewCard(glm::vec3 position, const std::string& letter,
                                       int lastGridIndex) {
    Engine::SceneObject* card = LetterPoolManager::Instance->GetLetter();
    card->transform().SetParent(transform(), true);
    card->transform().SetPosition(position);
    auto* handler = card->GetComponent<LetterHandler>();
    handler->SetLetter(letter);
    handler->LastGridIndex = lastGridIndex;
    handler->InactiveCollider();
    // The letter is already in the list: it is what the card was made from.
    WordCards.push_back(handler);
}

void GridElementHandler::SetNewLetter(Engine::SceneObject* newLetter, const std::string& letter) {
    newLetter->transform().SetParent(transform(), true);
    glm::vec3 target = StackPosition(static_cast<int>(LinkedLetters->size()));
    Engine::Tweens::Jump(newLetter->transform(), target, 0.5f, 1, 0.5f)
        .SetEase(Engine::Ease::Linear);
    // The stack, the record and the colliders change now, while the card is still in flight.
    auto* handler = newLetter->GetComponent<LetterHandler>();
    handler->SetLetter(letter);
    handler->LastGridIndex = Index;
    handler->InactiveCollider();
    WordCards.push_back(handler);
    AddNewLetterToList(letter);
    InactiveCollider();
}

void GridElementHandler::RemoveLetterHandler(LetterHandler* currentLetter) {
    auto found = std::find(WordCards.begin(), WordCards.end(), currentLetter);
    if (found != WordCards.end()) {
        WordCards.erase(found);
        // Only the top card can be touched, so the top letter is the one leaving.
        if (!LinkedLetters->empty())
            LinkedLetters->pop_back();
    }
    InactiveCollider();
}

glm::vec3 GridElementHandler::GetCurrentPos() const {
    // Without the forward step that stacked cards take; nothing in play puts a card back yet.
    float n = static_cast<float>(LinkedLetters->size());
    return StartLetterPos->position() + kUp * (n * LetterPoolManager::Instance->LetterCardHeight);
}

glm::vec3 GridElementHandler::StackPosition(int k) const {
    const LetterPoolManager* pool = LetterPoolManager::Instance;
    float step = static_cast<float>(k);
    return StartLetterPos->position() + kUp * (step * pool->LetterCardHeight) +
           kForward * (step * pool->LetterZFactor);
}

void GridElementHandler::InactiveCollider() {
    for (LetterHandler* card : WordCards) card->InactiveCollider();
    if (!WordCards.empty())
        WordCards.back()->ActivateCollider();
}

void GridElementHandler::ResetHandler() {
    if (WordCards.empty())
        return;
    auto& records = LevelManager::instance->GridData->dealingGrid.DealWordCards;
    for (auto card = WordCards.rbegin(); card != WordCards.rend(); ++card) {
        records[static_cast<std::size_t>(Index)].LinkedLetters.clear();
        LetterPoolManager::Instance->BackToPool((*card)->gameObject());
    }
    LinkedLetters->clear();
    WordCards.clear();
}

void GridElementHandler::SetOpenable() {
    GridAreaMesh->material.color = OpenableColor;
    if (LockSprite != nullptr)
        LockSprite->sprite = OpenableSprite;
}

void GridElementHandler::SetUnopanble() {
    GridAreaMesh->material.color = UnopenableColor;
    if (LockSprite != nullptr)
        LockSprite->sprite = UnopenableSprite;
}

}  // namespace Zephyrtiles
