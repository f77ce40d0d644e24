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
    float JumpPower = 1.0f;
    float CompleteVectorFactor = 1.0f;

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

private:
    friend class BoardPrefabs;  // puts the scene values on the template

    Engine::Outline* _outline = nullptr;
    float _speed = 0.3f;
    Engine::TextMesh* _letterText = nullptr;
    Engine::BoxCollider* _collider = nullptr;
};

}  // namespace Zephyrtiles
