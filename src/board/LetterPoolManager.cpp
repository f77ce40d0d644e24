#include "board/LetterPoolManager.h"

#include "board/LetterHandler.h"
#include "platform/scene/World.h"

namespace Zephyrtiles {

void LetterPoolManager::Awake() {
    Instance = this;
}

void LetterPoolManager::OnDestroy() {
    if (Instance == this)
        Instance = nullptr;
}

void LetterPoolManager::PrepareLetters() {
    for (int i = 0; i < _maxLetter; ++i) {
        Engine::SceneObject* card = Engine::Instantiate(_letterTemplate);
        card->transform().SetParent(transform(), true);
        auto* handler = card->GetComponent<LetterHandler>();
        handler->LastGridIndex = -1;
        handler->LastWordAreaIndex = -1;
        card->SetActive(false);
        _letterStack.push_back(card);
        ++_createdCount;
    }
}

Engine::SceneObject* LetterPoolManager::GetLetter() {
    if (_letterStack.empty())
        PrepareLetters();
    Engine::SceneObject* card = _letterStack.front();
    _letterStack.pop_front();
    card->transform().SetParent(nullptr, true);
    card->SetActive(true);
    return card;
}

void LetterPoolManager::BackToPool(Engine::SceneObject* letter) {
    auto* handler = letter->GetComponent<LetterHandler>();
    handler->InactiveCollider();
    handler->Index = 0;
    handler->GridColumn = 0;
    handler->GridRow = 0;
    handler->LastGridIndex = -1;
    handler->LastWordAreaIndex = -1;
    letter->transform().SetParent(transform(), true);
    letter->SetActive(false);
    _letterStack.push_back(letter);
}

}  // namespace Zephyrtiles
