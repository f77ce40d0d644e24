#include <optional>
#include <sstream>
#include <string>
#include <vector>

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

// Takes one key a frame when no tap is under way and makes a tap of it, as the game's keyboard
// play does; records the keys it took.
class KeyTapper : public Component {
public:
    std::vector<std::string> keys;

protected:
    void Update() override {
        if (Input::HasQueuedEvents())
            return;
        if (std::optional<KeyPress> key = Input::TakeKey()) {
            keys.push_back(KeyNames::Name(*key));
            Input::QueuePress({1.0f, 1.0f});
            Input::QueueRelease({1.0f, 1.0f});
        }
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
        {"key\n", "test.txt:1: key: expected one key NAME"},
        {"key Enter Space\n", "test.txt:1: key: expected one key NAME"},
        {"frames 1\nkey F13\n",
         "test.txt:2: key: NAME 'F13' is not a key; expected a letter A-Z, a digit 0-9, Enter, "
         "Space, Backspace, Escape or F1-F12, each with or without Shift+ or Ctrl+ before it"},
        {"key Ctrl+Ctrl+r\n", "test.txt:1: key: NAME 'Ctrl+Ctrl+r' is not a key"},
        {"key Alt+r\n", "test.txt:1: key: NAME 'Alt+r' is not a key"},
        {"key ee\n", "test.txt:1: key: NAME 'ee' is not a key"},
        {"key Return\n", "test.txt:1: key: NAME 'Return' is not a key"},
        {"key Shift+\n", "test.txt:1: key: NAME 'Shift+' is not a key"},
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

// Each key runs until the tap made of it has ended, so the next line sees its effect; names go
// in any case. Without a reader the key is let go, not kept for a later scene.
TEST_F(HeadlessDriverTest, KeyRunsUntilItsTapIsDoneAndNoReaderLetsItGo) {
    EXPECT_EQ(Run("key escape\n"), 0);
    EXPECT_EQ(Time::frameCount, 1);
    EXPECT_FALSE(Input::HasQueuedKeys());

    auto* recorder = world.CreateObject("recorder")->AddComponent<TouchRecorder>();
    auto* tapper = world.CreateObject("tapper")->AddComponent<KeyTapper>();
    EXPECT_EQ(Run("key e\nkey ENTER\nkey 7\nkey shift+h\nkey space\nkey ctrl+R\nkey f12\n"
                  "key Shift+Ctrl+1\n"),
              0);
    EXPECT_EQ(tapper->keys, (std::vector<std::string>{"E", "Enter", "7", "Shift+H", "Space",
                                                      "Ctrl+R", "F12", "Ctrl+Shift+1"}));
    EXPECT_EQ(Time::frameCount, 1 + 8 * 3) << "the frame that takes the key, then press, release";
    EXPECT_EQ(recorder->phases.size(), 16u);
}

}  // namespace

// Numbers in scripts and on the command line are plain decimals: anything strtod or strtol would
// read as something else (a hexadecimal 16, an exponent, a leading space) is refused.
TEST(HeadlessDriverNumbers, OnlyPlainDecimalsAreNumbers) {
    struct Case {
        const char* text;
        std::optional<double> asFloat;
        std::optional<long> asInt;
    };
    const Case cases[] = {
        {"16", 16.0, 16},
        {"-3", -3.0, -3},
        {"+7", 7.0, 7},
        {"007", 7.0, 7},
        {"0.25", 0.25, std::nullopt},
        {".5", 0.5, std::nullopt},
        {"2.", 2.0, std::nullopt},
        {"0x10", std::nullopt, std::nullopt},
        {"0X1p4", std::nullopt, std::nullopt},
        {"1e3", std::nullopt, std::nullopt},
        {" 16", std::nullopt, std::nullopt},
        {"16 ", std::nullopt, std::nullopt},
        {"\t1", std::nullopt, std::nullopt},
        {"inf", std::nullopt, std::nullopt},
        {"nan", std::nullopt, std::nullopt},
        {"1x", std::nullopt, std::nullopt},
        {"1.2.3", std::nullopt, std::nullopt},
        {".", std::nullopt, std::nullopt},
        {"-", std::nullopt, std::nullopt},
        {"+-1", std::nullopt, std::nullopt},
        {"", std::nullopt, std::nullopt},
        {"99999999999999999999", 1e20, std::nullopt},  // past a long, not past a double
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("'") + c.text + "'");
        double f = 0;
        long i = 0;
        const bool isFloat = HeadlessDriver::ParseFloat(c.text, f);
        EXPECT_EQ(isFloat, c.asFloat.has_value());
        if (isFloat && c.asFloat) {
            EXPECT_DOUBLE_EQ(f, *c.asFloat);
        }
        const bool isInt = HeadlessDriver::ParseInt(c.text, i);
        EXPECT_EQ(isInt, c.asInt.has_value());
        if (isInt && c.asInt) {
            EXPECT_EQ(i, *c.asInt);
        }
    }
}

TEST_F(HeadlessDriverTest, AHexadecimalWaitIsABadLine) {
    EXPECT_EQ(Run("wait 0x10\n"), 2);
    EXPECT_NE(errors.str().find("test.txt:1: wait: expected a number of seconds"),
              std::string::npos)
        << errors.str();
    EXPECT_EQ(Time::frameCount, 0) << "nothing ran";
}

// A huge or binary word is quoted cut short on one line, the cut marked with the full size.
TEST_F(HeadlessDriverTest, LongWordsAreQuotedCutShort) {
    const std::string huge(1 << 20, 'k');
    for (const std::string& script : {huge + "\n", "key " + huge + "\n"}) {
        errors.str("");
        EXPECT_EQ(Run(script), 2);
        const std::string message = errors.str();
        EXPECT_LT(message.size(), 400u) << message.substr(0, 400);
        EXPECT_NE(message.find("... (1048576 bytes)"), std::string::npos) << message;
        EXPECT_EQ(message.find('\n'), message.size() - 1) << "one line";
    }
    EXPECT_EQ(HeadlessDriver::Shown("a\x1b[2Jb"), "a?[2Jb") << "no terminal escapes";
    // Cut before a two-byte letter that straddles the limit, not inside it.
    const std::string accented = std::string(HeadlessDriver::kMaxShownLength - 1, 'e') + "\xc3\xa9";
    EXPECT_EQ(HeadlessDriver::Shown(accented),
              std::string(HeadlessDriver::kMaxShownLength - 1, 'e') + "... (81 bytes)");
}
