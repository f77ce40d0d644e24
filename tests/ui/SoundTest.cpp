// The game's sounds: which move starts which, the switch that silences them, and the settings
// that keep them.
#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/EventManager.h"
#include "input/HammerController.h"
#include "input/InputFixture.h"
#include "platform/audio/Haptics.h"
#include "platform/audio/Mixer.h"
#include "platform/audio/Synth.h"
#include "platform/input/Input.h"
#include "platform/ui/Text.h"
#include "ui/GameSounds.h"
#include "ui/SoundManager.h"
#include "ui/SoundOptions.h"

namespace Zephyrtiles::Testing {
namespace {

using nlohmann::json;

// Records the name of each sound the main mixer starts, in order, while a test plays moves written
// as short text steps.
class SoundTest : public InputFixture {
protected:
    void SetUp() override {
        InputFixture::SetUp();
        // Subscribed after the base setup, so sounds started during that setup are not in the
        // list.
        _listening = Engine::Mixer::Main().OnStarted +=
            [this](std::string name) { heard.push_back(std::move(name)); };
    }
    void TearDown() override {
        // The callback holds a pointer to this fixture, so it has to be gone before the fixture is
        // destroyed.
        Engine::Mixer::Main().OnStarted -= _listening;
        InputFixture::TearDown();
    }

    // InputFixture's taps, and "press BUTTON", "wait SECONDS", "win" (the level's last word
    // checked: its targets are EMU and DOG) and "fail" (the flow's own notification).
    void Play(const std::vector<std::string>& steps) {
        for (const std::string& step : steps) {
            // For "press BuyHammerButton" this gives "BuyHammerButton". A step without a space,
            // such as "win", gives the whole step, because npos + 1 wraps to 0; those branches
            // don't use it.
            const std::string arg = step.substr(step.find(' ') + 1);
            if (step.starts_with("press ")) {
                // A failure here ends only this call of Play, so the remaining steps are skipped
                // but the test itself goes on.
                ASSERT_TRUE(Press(arg)) << step;
                Step(kSettle);
            } else if (step.starts_with("wait ")) {
                Step(std::stof(arg));
            } else if (step == "win") {
                // Spells and checks both target words through Play itself. The waits let each
                // check run its course before the next card is tapped or the test looks at the
                // result.
                Play({"card E", "slot 0", "card M", "slot 1", "card U", "slot 2",
                      "object CheckButton", "wait 2", "card D", "slot 0", "card O", "slot 1",
                      "card G", "slot 2", "object CheckButton", "wait 3"});
            } else if (step == "fail") {
                // No losing position is played out; the level is ended directly, so only what
                // follows the notification is tested.
                EventManager::instance->FinishLevel(false);
                Step(1.0f);
            } else {
                // Anything else, such as "card E", "slot 0" or "object Bin", is left to the base
                // fixture.
                Do(step);
            }
        }
    }

    std::vector<std::string> heard;

private:
    Engine::EventToken _listening = 0;
};

// One row of the table: prepare and before bring the game to the position, act is the move under
// test, and only what act starts is compared with sounds.
struct SoundCase {
    const char* name;
    // May be null, when a case needs no setup beyond its steps.
    std::function<void()> prepare;
    std::vector<std::string> before;
    std::vector<std::string> act;
    // Heard after the act's first step, in this order (others may come between); the first is
    // the first heard.
    std::vector<std::string> sounds;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name in failures, not
// the raw bytes of the struct.
void PrintTo(const SoundCase& c, std::ostream* os) {
    *os << c.name;
}

class SoundEventTest : public SoundTest, public ::testing::WithParamInterface<SoundCase> {};

// True when wanted is a subsequence of heard. Wanted {panelOpen, panelClose} matches heard
// {panelOpen, select, panelClose}, but not {panelClose, panelOpen}. An empty wanted list matches
// anything.
bool InOrder(const std::vector<std::string>& heard, const std::vector<std::string>& wanted) {
    auto at = heard.begin();
    for (const std::string& name : wanted) {
        at = std::find(at, heard.end(), name);
        if (at == heard.end())
            return false;
        // Moving past the match keeps one sound from counting twice, so a case that lists coin
        // three times needs three coins.
        ++at;
    }
    return true;
}

TEST_P(SoundEventTest, EachMoveStartsItsSound) {
    const SoundCase& c = GetParam();
    if (c.prepare)
        c.prepare();
    Play(c.before);
    // Drops the sounds of the preparing steps, so that front() below is the first sound of the
    // act.
    heard.clear();
    Play(c.act);
    // Has to stop the test, since front() on an empty vector is undefined.
    ASSERT_FALSE(heard.empty()) << "nothing was heard";
    EXPECT_EQ(heard.front(), c.sounds.front()) << ::testing::PrintToString(heard);
    EXPECT_TRUE(InOrder(heard, c.sounds)) << ::testing::PrintToString(heard);
}

// Sets the used count to the total, leaving no uses, so the next tap on the hammer button opens
// the purchase panel.
void SpendHammer() {
    HammerController::Instance->SetCurrentUseCount(HammerController::Instance->TotalHammerCount, 0);
}

// Each case's name becomes part of its test's name, so names must be unique and made of letters
// and digits. The first entry of sounds must be the first heard, so every row needs at least one.
INSTANTIATE_TEST_SUITE_P(
    Moves, SoundEventTest,
    ::testing::Values(
        SoundCase{"Select", nullptr, {}, {"card E"}, {"select"}},
        SoundCase{"Place", nullptr, {"card E"}, {"slot 0"}, {"place"}},
        SoundCase{"Swap",
                  nullptr,
                  {"card E", "slot 0", "card M", "slot 2", "slot 0"},
                  {"slot 2"},
                  {"swap"}},
        SoundCase{"Bin", nullptr, {"card E"}, {"object Bin"}, {"bin"}},
        SoundCase{"Deal", nullptr, {}, {"object DealButton"}, {"deal"}},
        SoundCase{"HammerStrike",
                  nullptr,
                  {"card E", "slot 0", "object HammerButton"},
                  {"slot 0"},
                  {"hammer"}},
        SoundCase{"Unlock", nullptr, {"card E"}, {"object Lock"}, {"unlock"}},
        // MUD is a dictionary word; the coins it pays land one after another.
        SoundCase{"WordThenCoins",
                  nullptr,
                  {"card M", "slot 0", "card U", "slot 1", "card D", "slot 2"},
                  {"object CheckButton", "wait 2"},
                  {"word", "coin", "coin", "coin"}},
        SoundCase{"TargetWord",
                  nullptr,
                  {"card E", "slot 0", "card M", "slot 1", "card U", "slot 2"},
                  {"object CheckButton"},
                  {"targetWord"}},
        SoundCase{"RejectedCheck",
                  nullptr,
                  {"card E", "slot 0", "card D", "slot 1"},
                  {"object CheckButton"},
                  {"rejected"}},
        SoundCase{"PanelOpen", SpendHammer, {}, {"object HammerButton"}, {"panelOpen"}},
        SoundCase{"BuyThenClose",
                  SpendHammer,
                  {"object HammerButton"},
                  {"press BuyHammerButton", "wait 1"},
                  {"buy", "panelClose"}},
        SoundCase{"SettingsOpenAndClose",
                  nullptr,
                  {},
                  {"press SettingsButton", "press SettingsCloseButton"},
                  {"panelOpen", "panelClose"}},
        SoundCase{"Win", nullptr, {}, {"win"}, {"select", "targetWord", "targetWord", "win"}},
        SoundCase{"Fail", nullptr, {}, {"fail"}, {"fail"}}),
    [](const ::testing::TestParamInfo<SoundCase>& info) { return std::string(info.param.name); });

// Muted, the same moves start nothing, the mixer writes silence and nothing vibrates; Ctrl+M
// turns it back on.
TEST_F(SoundTest, CtrlMMutesEveryMoveAndTheVibrationsAndTurnsThemBackOn) {
    Engine::Input::QueueKey({Engine::KeyCode::M, false, true});
    // Gives the queued key frames in which to be read before the state is checked.
    Frames(2);
    EXPECT_EQ(State()["sound"], (json{{"on", false}, {"music", false}, {"volume", 75}}));
    const int vibrations = Engine::Haptics::count;
    // Spells MUD, the move that gives a word sound and coins when the sound is on, so an empty
    // list here means something.
    Play({"card M", "slot 0", "card U", "slot 1", "card D", "slot 2", "object CheckButton",
          "wait 2"});
    EXPECT_TRUE(heard.empty()) << ::testing::PrintToString(heard);
    EXPECT_EQ(Engine::Haptics::count, vibrations);
    // Filled with 1 so that a zero can only come from Render. All 4800 samples must be overwritten
    // with silence.
    std::vector<std::int16_t> out(4800, 1);
    Engine::Mixer::Main().Render(out.data(), static_cast<int>(out.size()));
    EXPECT_EQ(std::count(out.begin(), out.end(), 0), 4800);

    Engine::Input::QueueKey({Engine::KeyCode::M, false, true});
    Frames(2);
    EXPECT_EQ(State()["sound"]["on"], true);
    Play({"card E", "slot 0", "card O", "slot 1", "object CheckButton"});
    // Nothing was heard while muted, so the whole list can be compared without clearing it first.
    EXPECT_EQ(heard, (std::vector<std::string>{"select", "place", "select", "place", "rejected"}));
    EXPECT_EQ(State()["lastSounds"], json::array({"rejected"}));
}

TEST_F(SoundTest, AFoundWordAndTheWinVibrate) {
    // The counter is a running total, so only the difference belongs to this test.
    const int before = Engine::Haptics::count;
    Play({"win"});
    // Two target words and the win.
    EXPECT_EQ(Engine::Haptics::count - before, 3);
}

// Chosen by taps on the panel, the sound settings are in the preference store, and a new start
// applies them before anything plays.
TEST_F(SoundTest, SoundSettingsChosenOnThePanelOutliveARestart) {
    Play({"press SettingsButton", "press MusicButton", "press VolumeButton", "press VolumeButton",
          "press SoundButton", "press SettingsCloseButton"});
    EXPECT_EQ(State()["sound"], (json{{"on", false}, {"music", true}, {"volume", 25}}));
    Restart();
    Step(1.0f);
    EXPECT_EQ(State()["sound"], (json{{"on", false}, {"music", true}, {"volume", 25}}));
    // The stored switch has reached the mixer itself, not just the report.
    EXPECT_TRUE(Engine::Mixer::Main().muted());
    EXPECT_FALSE(Engine::Mixer::Main().LoopPlaying()) << "music is under the sound switch";

    // Turning the sound on is enough to start the loop, because the music setting was kept as on
    // while muted.
    Play({"press SettingsButton", "press SoundButton"});
    EXPECT_TRUE(Engine::Mixer::Main().LoopPlaying());
    EXPECT_FLOAT_EQ(Engine::Mixer::Main().volume(), 0.25f);
    // The label is the text on the button's first child.
    EXPECT_EQ(world()
                  .Find(SoundOptions::kVolumeButton)
                  ->transform()
                  .children()
                  .front()
                  ->gameObject()
                  ->GetComponent<Engine::Text>()
                  ->text,
              "Volume 25%");
}

// Each effect is short and as loud as the others (body RMS, -20 dBFS) without passing its peak.
TEST(GameSoundsTest, EffectsAreShortAndMatchedInLoudness) {
    // A mixer of its own, so the mute and volume settings of the game's main mixer don't affect
    // the measurement.
    Engine::Mixer mixer;
    GameSounds::Register(mixer);
    for (const std::string& name : GameSounds::Effects()) {
        SCOPED_TRACE(name);
        // The mixer plays a sound back exactly as stored.
        mixer.Play(name);
        std::vector<float> samples;
        std::vector<std::int16_t> block(480);
        // Renders until the voice ends. The length is therefore counted in whole blocks of 480
        // samples and may include a little silence at the end.
        while (mixer.BusyVoices() > 0) {
            mixer.Render(block.data(), static_cast<int>(block.size()));
            for (std::int16_t s : block) samples.push_back(static_cast<float>(s) / 32767.0f);
        }
        const float seconds = static_cast<float>(samples.size()) / Engine::Mixer::kSampleRate;
        EXPECT_LE(seconds, name == GameSounds::kWin ? 2.0f : 1.0f);
        // 0 dB means exactly the common loudness. The tolerance of 1 dB allows ratios from about
        // 0.89 to 1.12; a sound with twice the RMS would be 6 dB off and fail.
        const float db =
            20.0f * std::log10(Engine::Synth::BodyRms(samples) / GameSounds::kLoudness);
        EXPECT_NEAR(db, 0.0f, 1.0f) << "dB from the others' loudness";
        EXPECT_LE(Engine::Synth::Peak(samples), GameSounds::kMostPeak + 0.001f);
    }
    // The music is checked only for being registered, not for its length or loudness.
    EXPECT_TRUE(mixer.Has(GameSounds::kMusic));
}

}  // namespace
}  // namespace Zephyrtiles::Testing
