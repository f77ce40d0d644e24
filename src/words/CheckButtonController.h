#pragma once

#include <string>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Event.h"

namespace Zephyrtiles {

// The check button: a press squashes the button and, at the bottom of the squash, completes the
// longest leading part of the word area that is a target word or a dictionary word. The press lock
// is shared with the deal button: a press of either blocks both until its animation ends. A check
// that completes nothing says why and shakes the word area.
class CheckButtonController : public Engine::Component {
public:
    static inline CheckButtonController* Instance = nullptr;

    bool CanPress = true;
    // Raised with each word a check completes, its letters as they stood in the slots.
    Engine::Event<std::string> OnWordFound;
    float _animScaleSize = 1.0f;  // the button's Y scale while pressed
    float _animDuration = 0.0f;   // seconds of each half of the press

    // What a check of these letters would take: the accepted leading part's length (0 for none)
    // and the target word it is (-1 for a dictionary word or none).
    struct Answer {
        int length = 0;
        int target = -1;
    };
    static Answer Judge(std::vector<std::string> letters);
    // Whether a press now would complete a word: the button is free and the word area's word
    // has an accepted leading part.
    bool CanComplete() const;

    static constexpr int kShortestWord = 3;  // the dictionary's shortest words
    static inline const std::string kNotAWord = "Not a word";
    static inline const std::string kTooShort = "Words have 3 letters or more";

    void PressButton();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void CheckWord();
};

}  // namespace Zephyrtiles
