#pragma once

#include <optional>
#include <string>

#include <glm/glm.hpp>

#include "data/WordAreaCard.h"
#include "platform/render/Material.h"
#include "platform/scene/Component.h"

namespace Engine {
class BoxCollider;
class MeshRenderer;
class TextMesh;
}  // namespace Engine

namespace Zephyrtiles {

class LetterHandler;

// One word-area slot: loads its record, shows its lock, holds at most one letter card and writes
// every change of its letter into its record, so the word-area save always holds the slots.
class WordHandler : public Engine::Component {
public:
    int Index = 0;
    int Row = 0;
    int Column = 0;
    int LockLevelCount = 0;  // the level number from which the slot is open
    bool IsActive = false;
    bool IsLock = false;  // set on the template only; a slot with it never counts as usable
    bool IsFull = false;
    Engine::TextMesh* LockText = nullptr;
    Engine::Transform* LetterTransform = nullptr;  // where a restored card is placed
    LetterHandler* CurrentLetterHandler = nullptr;

    void LoadInformation(const WordAreaCard& wordAreaCard, int levelIndex);
    void SetLetter(const std::string& letter);
    void ResetLetter();
    // No value until the slot is loaded open or reset; the empty string once emptied.
    const std::optional<std::string>& GetLetter() const { return _currentLetter; }
    void SetCurrentLetter(LetterHandler* currentLetterHandler);
    void CreateNewCard(glm::vec3 position, const std::string& letter);

    // Read-only view for the state report and checks.
    bool IsColliderOn() const;
    // The theme's slot colours: the body takes the one for the slot's state now.
    void SetSlotColors(Engine::Color open, Engine::Color locked);

private:
    friend class WordAreaPrefabs;  // puts the scene values on the template

    void SetLockText(int levelCount);
    WordAreaCard& Record() const;

    std::optional<std::string> _currentLetter;
    Engine::BoxCollider* _collider = nullptr;
    // Lock visuals: the slot's body takes the locked colour when the slot is locked.
    Engine::MeshRenderer* _slotRenderer = nullptr;
    Engine::Color _lockedColor{1.0f};
};

}  // namespace Zephyrtiles
