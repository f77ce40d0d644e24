// The game heard through a headless run: the winning script of the shipped level one, written to
// a WAV by --audio-out, has the word's chime and the win's fanfare where the state line says they
// started; muted by Ctrl+M, the same run writes silence.
#include <cmath>
#include <cstdint>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "platform/audio/Mixer.h"
#include "platform/audio/WavFile.h"
#include "support/FileText.h"
#include "support/RunCommand.h"
#include "support/TempDir.h"
#include "ui/GameSounds.h"

namespace Zephyrtiles::Testing {
namespace {

using nlohmann::json;

constexpr int kPerFrame = Engine::Mixer::kSampleRate / 60;
constexpr int kPolledFrames = 300;

struct Heard {
    std::vector<json> states;  // one a frame for the last kPolledFrames frames
    std::vector<std::int16_t> samples;
    int status = -1;
    std::string errors;
};

// Level one won by keys, then a state line after each of the last frames.
Heard PlayLevelOne(bool muted) {
    std::ostringstream script;
    script << "wait 3\n";
    if (muted)
        script << "key Ctrl+M\n";
    for (const char* keys : {"t 1", "o 2", "w 3", "2 3"}) {
        std::istringstream pair(keys);
        std::string a;
        std::string b;
        pair >> a >> b;
        script << "key " << a << "\nkey " << b << "\nwait 0.4\n";
    }
    script << "key Enter\n";
    for (int i = 0; i < kPolledFrames; ++i) script << "frames 1\nstate\n";
    TempDir dir;
    WriteText(dir.path() / "script.txt", script.str());
    const auto wav = dir.path() / "out.wav";
    const CommandOutcome run =
        RunCommand(std::string(ZEPHYRTILES_PROGRAM) + " --headless --seed 1 --data-dir '" +
                   (dir.path() / "data").string() + "' --script '" +
                   (dir.path() / "script.txt").string() + "' --audio-out '" + wav.string() + "'");
    Heard heard;
    heard.status = run.status;
    heard.errors = run.err;
    std::istringstream lines(run.out);
    for (std::string line; std::getline(lines, line);) heard.states.push_back(json::parse(line));
    int rate = 0;
    std::string error;
    heard.samples = Engine::WavFile::Read(wav, rate, error);
    EXPECT_EQ(rate, Engine::Mixer::kSampleRate) << error;
    return heard;
}

// The WAV frame (from 0) in which a sound was first reported started, from the polled states.
int StartFrame(const Heard& heard, const std::string& sound) {
    const int total = static_cast<int>(heard.samples.size()) / kPerFrame;
    for (std::size_t i = 0; i < heard.states.size(); ++i) {
        for (const json& name : heard.states[i]["lastSounds"]) {
            if (name == sound)
                return total - kPolledFrames + static_cast<int>(i);
        }
    }
    return -1;
}

// The sound alone as the mixer plays it at the default volume: its first 100 ms.
std::vector<float> Alone(const std::string& sound) {
    Engine::Mixer mixer;
    GameSounds::Register(mixer);
    mixer.SetVolume(0.75f);
    mixer.Play(sound);
    std::vector<std::int16_t> out(Engine::Mixer::kSampleRate / 10);
    mixer.Render(out.data(), static_cast<int>(out.size()));
    return {out.begin(), out.end()};
}

// How closely the recording from `frame` on follows the sound: 1 for the same shape.
double Match(const std::vector<std::int16_t>& samples, int frame, const std::vector<float>& sound) {
    const std::size_t at = static_cast<std::size_t>(frame) * kPerFrame;
    if (frame < 0 || at + sound.size() > samples.size())
        return 0.0;
    double cross = 0.0;
    double recorded = 0.0;
    double alone = 0.0;
    for (std::size_t i = 0; i < sound.size(); ++i) {
        const double r = samples[at + i];
        cross += r * sound[i];
        recorded += r * r;
        alone += static_cast<double>(sound[i]) * sound[i];
    }
    return recorded > 0.0 ? cross / std::sqrt(recorded * alone) : 0.0;
}

TEST(SoundScriptTest, TheWinningRunHasTheChimeAndTheFanfareAtTheFramesTheyStarted) {
    const Heard heard = PlayLevelOne(false);
    ASSERT_EQ(heard.status, 0) << heard.errors;
    ASSERT_EQ(heard.states.back()["gameState"], "Finish");
    for (const std::string& sound : {GameSounds::kWord, GameSounds::kWin}) {
        SCOPED_TRACE(sound);
        const int frame = StartFrame(heard, sound);
        ASSERT_GE(frame, 0) << "never reported";
        const std::vector<float> alone = Alone(sound);
        const double there = Match(heard.samples, frame, alone);
        EXPECT_GT(there, 0.8);
        for (int d = -20; d <= 20; ++d) {
            if (d != 0) {
                EXPECT_LT(Match(heard.samples, frame + d, alone), there) << "frame " << frame + d;
            }
        }
    }
    EXPECT_GT(StartFrame(heard, GameSounds::kWin), StartFrame(heard, GameSounds::kWord))
        << "the fanfare follows the chime";
}

TEST(SoundScriptTest, TheSameRunMutedWritesSilence) {
    const Heard heard = PlayLevelOne(true);
    ASSERT_EQ(heard.status, 0) << heard.errors;
    ASSERT_EQ(heard.states.back()["gameState"], "Finish") << "muted, the game plays the same";
    EXPECT_EQ(heard.states.back()["sound"]["on"], false);
    ASSERT_GT(heard.samples.size(), static_cast<std::size_t>(kPolledFrames * kPerFrame));
    std::size_t loud = 0;
    for (std::int16_t s : heard.samples) loud += s != 0 ? 1 : 0;
    EXPECT_EQ(loud, 0u);
    for (const json& state : heard.states) EXPECT_TRUE(state["lastSounds"].empty());
}

}  // namespace
}  // namespace Zephyrtiles::Testing
