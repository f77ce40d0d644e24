#pragma once

#include <string>

#include "platform/input/KeyCode.h"
#include "platform/scene/Component.h"

namespace Engine {
class SceneObject;
}  // namespace Engine

namespace Zephyrtiles {

class LetterHandler;

// Keyboard play. Each key stands for a tap on one object, and is played as that tap, a press and
// a release at the object's screen point: the touch dispatcher with its tutorial gates, the
// canvas buttons and the tip take a key exactly as they take a finger. A letter, with Shift or
// without, selects a top card showing it (again: the next one); 1-7 tap that slot, or the card in
// it, and on a panel that takes them its buttons; Enter checks, Space deals, Backspace bins, 0 the
// gear; Ctrl+T or F1 the tip, Ctrl+H or F2 the hammer, Ctrl+N or F3 next, Ctrl+R or F5 restart;
// Ctrl+L or F6 the list of found words; Ctrl+1 to Ctrl+9 the locks still shut; Escape closes the
// panel on top; Ctrl+M mutes; Ctrl+I or F7 opens or closes the statistics.
class KeyboardController : public Engine::Component {
public:
    static inline KeyboardController* instance = nullptr;

    // The object that the key taps now; null when it taps nothing.
    static Engine::SceneObject* Target(Engine::KeyPress press);
    // The touchable top card showing the letter that follows `after` in board order, wrapping
    // round; the first one when `after` is none of them. Null when no card shows it.
    static Engine::SceneObject* NextCard(const std::string& letter, const LetterHandler* after);

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    static Engine::SceneObject* SlotTarget(int slotIndex);
    static Engine::SceneObject* LockTarget(int lockIndex);
    static Engine::SceneObject* ShownCloseButton();
};

}  // namespace Zephyrtiles
