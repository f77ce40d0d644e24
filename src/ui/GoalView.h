#pragma once

#include <string>
#include <vector>

#include "platform/scene/Component.h"

namespace Engine {
class Text;
}  // namespace Engine

namespace Zephyrtiles {

// The level's goal in sight: the target words as blanks that fill in as each is found, the
// letters completed of the letters the level needs beside the progress bar, and, once every
// target is found with letters still to go, a line saying that any word counts. It follows the
// current level record every frame.
class GoalView : public Engine::Component {
public:
    static inline GoalView* instance = nullptr;

    Engine::Text* wordsText = nullptr;     // the blanks, side by side
    Engine::Text* progressText = nullptr;  // "7/9"
    Engine::Text* hintText = nullptr;      // hidden until the targets are all found

    static inline const std::string kAnyWordHint = "Targets found: any word counts now";

    // Each target word in list order: its letters once found, else one '_' a letter.
    static std::vector<std::string> Blanks();
    // Completed letters and the letters the level needs; 0 and 0 without a level.
    static int Done();
    static int Needed();
    // Whether the any-word line is called for now.
    static bool WantsAnyWordHint();

protected:
    void Awake() override;
    void OnDestroy() override;
    void Update() override;
};

}  // namespace Zephyrtiles
