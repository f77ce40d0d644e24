#pragma once

#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "data/DealWordCard.h"
#include "platform/render/Material.h"
#include "platform/scene/Component.h"

namespace Engine {
class MeshRenderer;
class SpriteRenderer;
}  // namespace Engine

namespace Zephyrtiles {

class LetterHandler;

// One hexagonal board cell: a stack of letter cards (bottom first) kept in step with its board
// record's letter list, of which only the top card can be touched, and an optional lock.
class GridElementHandler : public Engine::Component {
public:
    bool IsActive = false;
    bool IsLock = false;
    int Index = 0;
    Engine::Color OpenableColor{1.0f};
    Engine::Color UnopenableColor{1.0f};
    // The record's own list once loaded, so that the stack is saved with the board.
    std::vector<std::string>* LinkedLetters = &_ownLetters;
    int Row = 0;
    int Column = 0;
    int LockCoinAmount = 0;
    std::vector<LetterHandler*> WordCards;
    Engine::Transform* StartLetterPos = nullptr;
    Engine::SceneObject* LockHandler = nullptr;
    // The padlock on the lock, open when the player can pay for it, so that the two states are
    // told apart by shape and not by the cell's colour alone.
    Engine::SpriteRenderer* LockSprite = nullptr;
    std::string OpenableSprite = "lock_open";
    std::string UnopenableSprite = "lock";

    // Takes the record's values and keeps a pointer to its letter list; an open cell then closes
    // its lock, which writes the record too.
    void LoadInformation(DealWordCard& dealWordCard);
    // Hides the lock and opens the cell and its board record for good (ActivateGridElement).
    void CloseLockHandler();
    void AddNewLetterToList(const std::string& newLetter);
    void CreateNewCard(glm::vec3 position, const std::string& letter, int lastGridIndex);
    void SetNewLetter(Engine::SceneObject* newLetter, const std::string& letter);
    void RemoveLetterHandler(LetterHandler* currentLetter);
    glm::vec3 GetCurrentPos() const;
    void ResetHandler();
    void SetOpenable();
    void SetUnopanble();

    // Where the card at stack position k lies (0 = bottom).
    glm::vec3 StackPosition(int k) const;

private:
    friend class BoardPrefabs;  // puts the scene values on the template

    void OpenLockHandler();
    void CreateWordCards();
    void InactiveCollider();

    Engine::MeshRenderer* GridAreaMesh = nullptr;
    std::vector<std::string> _ownLetters;  // until the cell is loaded
};

}  // namespace Zephyrtiles
