#include <sstream>

#include <gtest/gtest.h>

#include "platform/headless/HeadlessDriver.h"
#include "platform/input/Input.h"
#include "platform/scene/Component.h"
#include "platform/scene/World.h"
#include "platform/time/Time.h"

using namespace Engine;

namespace {

// Records the touch phases it sees, one entry a frame with a touch.
class TouchRecorder : public Component {
public:
    std::vector<TouchPhase> phases;

protected:
    void Update() override {
        if (Input::touchCount() > 0)
            phases.push_back(Input::GetTouch(0).phase);
    }
};

struct HeadlessDriverTest : ::testing::Test {
    World world;
    std::ostringstream out;
    std::ostringstream errors;
    HeadlessDriver driver{world, out};

    int Run(const std::string& script) {
        std::istringstream in(script);
        return driver.Run(in, "test.txt", errors);
    }
};

TEST_F(HeadlessDriverTest, WaitAndFramesStepTheFixedClock) {
    EXPECT_EQ(Run("frames 3\n# a comment\n\nwait 0.5\n"), 0);
    EXPECT_EQ(Time::frameCount, 33);
    EXPECT_NEAR(Time::time, 32.0 / 60.0, 1e-6);
}

TEST_F(HeadlessDriverTest, BadLinesStopTheRunNamingTheLine) {
    struct Case {
        const char* script;
        const char* message;
    };
    const Case cases[] = {
        {"frames 1\njump 3\n", "test.txt:2: unknown command 'jump'"},
        {"wait soon\n", "test.txt:1: wait: expected a number of seconds"},
        {"wait -1\n", "test.txt:1: wait:"},
        // Past the frame limit a wait would overflow the frame count and run nothing.
        {"wait 16667\n", "test.txt:1: wait: expected a number of seconds (0 to 16666.67)"},
        {"wait 1e10\n", "test.txt:1: wait:"},
        {"wait 1e300\n", "test.txt:1: wait:"},
        {"frames 1000001\n",
         "test.txt:1: frames: expected a whole number of frames (0 to 1000000)"},
        {"frames 2.5\n", "test.txt:1: frames: expected a whole number"},
        {"tap 10\n", "test.txt:1: tap: expected X and Y"},
        {"quit now\n", "test.txt:1: quit: takes no arguments"},
    };
    for (const Case& c : cases) {
        errors.str("");
        EXPECT_EQ(Run(c.script), 2) << c.script;
        EXPECT_NE(errors.str().find(c.message), std::string::npos) << errors.str();
    }
}

TEST_F(HeadlessDriverTest, QuitEndsTheScriptAndTapIsAPressThenARelease) {
    auto* recorder = world.CreateObject("recorder")->AddComponent<TouchRecorder>();
    EXPECT_EQ(Run("frames 1\ntap 0 0\nquit\nframes 100\n"), 0);
    EXPECT_TRUE(driver.quitRequested());
    EXPECT_EQ(Time::frameCount, 3) << "nothing runs after quit";
    EXPECT_EQ(recorder->phases, (std::vector<TouchPhase>{TouchPhase::Began, TouchPhase::Ended}));
}

}  // namespace
