#pragma once

#include <string>

#include <glm/glm.hpp>

#include "platform/scene/Component.h"

namespace Engine {
class BoxCollider;
class MeshRenderer;
class Outline;
class TextMesh;
}  // namespace Engine

namespace Zephyrtiles {

class WordHandler;

// A letter card: shows one upper-case letter, lies on a board stack or stands in a word-area
// slot, and moves with tweens. It remembers the board cell (LastGridIndex) or the slot
// (LastWordAreaIndex) that holds it, -1 when none.
class LetterHandler : public Engine::Component {
public:
    std::string Letter;
    Engine::MeshRenderer* CardRenderer = nullptr;
    int Index = 0;
    int LastGridIndex = -1;
    int LastWordAreaIndex = -1;
    int GridRow = 0;
    int GridColumn = 0;
    float JumpPower = 0.0f;
    float CompleteVectorFactor = 0.0f;

    void SetLetter(const std::string& letter);
    void SetLastGridIndex(int lastGrid);
    void SetLastWordAreaIndex(int lastWordArea);
    void GoToTarget(WordHandler* targetPos);
    void GoBackLastGrid();
    void InactiveCollider();
    void ActivateCollider();
    void GoToComplete(glm::vec3 moveTarget);
    void SetOffOutline();
    void ResetOffOutline();
    void GoToBin(glm::vec3 targetPos);

    // Read-only views for the state report and checks.
    bool IsColliderOn() const;
    bool IsOutlineOn() const;
    // How often the pool has taken the card back: a holder of the card that remembers this
    // number can tell that the card left play since, even when the pool has handed it out again.
    int ReturnCount() const { return _returnCount; }
    // Its word was completed and it rises on its way back to the pool: it no longer takes part.
    bool IsLeaving() const { return _leaving; }

private:
    friend class BoardPrefabs;       // puts the scene values on the template
    friend class LetterPoolManager;  // keeps the card's pool bookkeeping

    Engine::Outline* _outline = nullptr;
    float _speed = 0.0f;
    Engine::TextMesh* _letterText = nullptr;
    Engine::BoxCollider* _collider = nullptr;
    int _returnCount = 0;
    bool _inPool = false;
    bool _leaving = false;
};

}  // namespace Zephyrtiles
