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
        handler->_inPool = true;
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
    card->GetComponent<LetterHandler>()->_inPool = false;
    card->transform().SetParent(nullptr, true);
    // A card back from a slot still has the word area's scale; it leaves the pool full size.
    card->transform().SetLocalScale(glm::vec3(1.0f));
    card->SetActive(true);
    return card;
}

void LetterPoolManager::BackToPool(Engine::SceneObject* letter) {
    auto* handler = letter->GetComponent<LetterHandler>();
    // Taken back twice, the card would be handed out twice and stand in two places.
    if (handler->_inPool)
        return;
    handler->_inPool = true;
    handler->_leaving = false;
    ++handler->_returnCount;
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
