#pragma once

#include <deque>

#include "platform/scene/Component.h"
#include "platform/scene/Prefab.h"

namespace Zephyrtiles {

// The letter cards of the scene: created in batches of _maxLetter, handed out and taken back
// first in, first out, and never destroyed during play.
class LetterPoolManager : public Engine::Component {
public:
    static inline LetterPoolManager* Instance = nullptr;

    float LetterCardHeight = 0.0f;
    float LetterZFactor = 0.0f;

    void PrepareLetters();
    Engine::SceneObject* GetLetter();
    void BackToPool(Engine::SceneObject* letter);

    // Read-only views for the state report and checks.
    int IdleCount() const { return static_cast<int>(_letterStack.size()); }
    int CreatedCount() const { return _createdCount; }
    const std::deque<Engine::SceneObject*>& IdleCards() const { return _letterStack; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    friend class BoardPrefabs;  // puts the scene values on the pool

    Engine::Prefab _letterTemplate;
    int _maxLetter = 0;
    int _minLetter = 0;
    std::deque<Engine::SceneObject*> _letterStack;  // idle cards, the front is handed out first
    int _createdCount = 0;
};

}  // namespace Zephyrtiles
