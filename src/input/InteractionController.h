#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Event.h"

namespace Engine {
struct RaycastHit;
}

namespace Zephyrtiles {

class LetterHandler;
class WordHandler;

// The game's only reader of touches. On the frame a touch begins it casts a ray from the main
// camera and acts on the tag of the nearest collider: it keeps the player's one selected card
// (outlined), places it into a slot, swaps two cards of the word area, bins it, runs the hammer
// mode, buys locks open and forwards the deal and check buttons. On the tutorial level it lets
// through only the taps the current step asks for.
class InteractionController : public Engine::Component {
public:
    static inline InteractionController* instance = nullptr;

    bool IsHammerActive = false;
    // Raised when a card from the board is put into a slot (not when two slots swap).
    Engine::Event<> OnLetterPlaced;

    // The kinds of tap that the tutorial's steps let through.
    enum class Gate { Select, Place, Swap };

    void ResetLevel(bool isWin);

    // Read-only view for the state report and checks; null when nothing is selected.
    const LetterHandler* CurrentLetter() const { return _currentLetter; }
    // The level-one tutorial is on: its steps gate the taps.
    bool IsTutorialRunning() const;

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Dispatch(const Engine::RaycastHit& hit);
    void TapLetter(LetterHandler* tapped, const Engine::RaycastHit& hit);
    void TapDealButton();
    void TapCheckButton();
    void TapLock(const Engine::RaycastHit& hit);
    void TapBin(const Engine::RaycastHit& hit);
    void TapHammerButton();

    void Strike(LetterHandler* tapped, const Engine::RaycastHit& hit);
    void Select(LetterHandler* tapped);
    void Place(WordHandler* slot);
    void Swap(LetterHandler* tapped);

    // True when the tap may go on: always outside the tutorial; in it, only the tap the current
    // step asks for, which also advances the tutorial.
    bool PassGate(Gate gate, const LetterHandler* card, const WordHandler* slot);
    void DropSelection();
    void DropLeftSelection();

    LetterHandler* _currentLetter = nullptr;
    // The selected card's pool return count when it was selected: a change means the card went
    // back to the pool since (a restart in place, a completed word) and the selection is stale.
    int _currentLetterReturns = 0;
};

}  // namespace Zephyrtiles
