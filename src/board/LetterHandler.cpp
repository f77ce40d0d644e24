#include "board/LetterHandler.h"

#include "board/GridElementHandler.h"
#include "board/GridManager.h"
#include "board/LetterPoolManager.h"
#include "data/DataManager.h"
#include "data/LetterText.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Outline.h"
#include "platform/render/TextMesh.h"
#include "platform/tween/Tween.h"
#include "words/WordAreaManager.h"
#include "words/WordHandler.h"

namespace Zephyrtiles {

namespace {

GridElementHandler* Cell(int index) {
    return GridManager::Instance->GridElementHandlers[static_cast<std::size_t>(index)];
}

}  // namespace

void LetterHandler::SetLetter(const std::string& letter) {
    Letter = UpperCase(letter);
    CardRenderer->material.color = DataManager::Instance->LetterColor;
    Index = DataManager::Instance->GetLetterIndexInAlphabet(Letter);
    _letterText->text = UpperCase(Letter);
    ActivateCollider();
}

void LetterHandler::SetLastGridIndex(int lastGrid) {
    LastGridIndex = lastGrid;
}

void LetterHandler::SetLastWordAreaIndex(int lastWordArea) {
    if (LastWordAreaIndex != -1)
        WordAreaManager::Instance->ResetWordArea(LastWordAreaIndex);
    LastGridIndex = -1;
    LastWordAreaIndex = lastWordArea;
}

void LetterHandler::GoToTarget(WordHandler* targetPos) {
    transform()->SetParent(targetPos->transform(), true);
    // In the air the card is the highest thing under a tap and, at the board's size, passes over
    // the cards it crosses: it takes taps again once it has landed in its slot.
    InactiveCollider();
    const int returns = _returnCount;
    Engine::Tweens::Jump(*transform(), targetPos->LetterTransform->position(), JumpPower, 1, _speed)
        .SetEase(Engine::Ease::Linear)
        .OnComplete([this, returns] {
            if (_returnCount == returns)
                ActivateCollider();
        });
    Engine::Tweens::Scale(*transform(), glm::vec3(1.0f), _speed).SetEase(Engine::Ease::Linear);
    // The card counts as placed at once; the dispatcher clears LastGridIndex next.
    if (LastGridIndex != -1)
        Cell(LastGridIndex)->RemoveLetterHandler(this);
}

void LetterHandler::GoBackLastGrid() {
    Engine::Tweens::Jump(*transform(), Cell(LastGridIndex)->GetCurrentPos(), JumpPower, 1, _speed)
        .SetEase(Engine::Ease::Linear);
}

void LetterHandler::InactiveCollider() {
    _collider->SetEnabled(false);
}

void LetterHandler::ActivateCollider() {
    _collider->SetEnabled(true);
}

void LetterHandler::GoToComplete(glm::vec3 /*moveTarget*/) {
    // No ease is chosen here, so the tweening default applies.
    glm::vec3 target =
        transform()->localPosition() + glm::vec3(0.0f, 1.0f, 0.0f) * CompleteVectorFactor;
    Engine::SceneObject* card = gameObject();
    _leaving = true;
    // A card taken out some other way while it rises (a bin, a reset) may already be in play
    // again when the rise ends; only the card this rise sent away goes back.
    const int returns = _returnCount;
    Engine::Tweens::LocalMove(*transform(), target, 0.75f).OnComplete([this, card, returns] {
        if (_returnCount == returns)
            LetterPoolManager::Instance->BackToPool(card);
    });
}

void LetterHandler::SetOffOutline() {
    _outline->SetEnabled(true);
}

void LetterHandler::ResetOffOutline() {
    _outline->SetEnabled(false);
}

void LetterHandler::GoToBin(glm::vec3 /*targetPos*/) {
    transform()->SetParent(nullptr, true);
    if (LastGridIndex == -1) {
        if (LastWordAreaIndex != -1)
            WordAreaManager::Instance->WordHandlers[static_cast<std::size_t>(LastWordAreaIndex)]
                ->ResetLetter();
    } else {
        Cell(LastGridIndex)->RemoveLetterHandler(this);
    }
    LetterPoolManager::Instance->BackToPool(gameObject());
}

bool LetterHandler::IsColliderOn() const {
    return _collider != nullptr && _collider->enabled();
}

bool LetterHandler::IsOutlineOn() const {
    return _outline != nullptr && _outline->enabled();
}

}  // namespace Zephyrtiles
