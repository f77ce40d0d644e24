// The mixer on SDL's audio device: SDL's dummy driver plays in time without a sound card, so the
// wait from a Play to the buffer that carries it can be measured here.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "platform/audio/Mixer.h"
#include "platform/sdl/SdlAudio.h"

using namespace Engine;

namespace {

class SdlAudioTest : public ::testing::Test {
protected:
    void SetUp() override {
        const char* driver = std::getenv("SDL_AUDIODRIVER");
        _driver = driver != nullptr ? driver : "";
        Mixer::Main().StopAll();
        Mixer::Main().SetMuted(false);
        Mixer::Main().SetVolume(1.0f);
        Mixer::Main().Add("probe", std::vector<float>(Mixer::kSampleRate / 10, 0.1f));
    }
    void TearDown() override {
        if (_driver.empty())
            unsetenv("SDL_AUDIODRIVER");
        else
            setenv("SDL_AUDIODRIVER", _driver.c_str(), 1);
        Mixer::Main().StopAll();
    }

private:
    std::string _driver;
};

// Tap-to-sound beyond the frame: the wait for the next callback plus the buffer it fills. The
// median of twenty plays, so that one late wake-up of a loaded machine does not decide it.
TEST_F(SdlAudioTest, ASoundIsMixedWithinAFewMillisecondsAndHeardWithinThirty) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    SdlAudio audio;
    std::string message;
    ASSERT_TRUE(audio.Open(message)) << message;
    EXPECT_LE(audio.bufferFrames(), SdlAudio::kBufferFrames);
    std::vector<double> heard;
    for (int i = 0; i < 20; ++i) {
        // The first Render after a Play marks it mixed, with the time it waited.
        Mixer::Main().StopAll();
        std::this_thread::sleep_for(std::chrono::milliseconds(3 + i % 5));
        Mixer::Main().Play("probe");
        // Several buffers' time: the callback has mixed it by then.
        std::this_thread::sleep_for(std::chrono::milliseconds(30));
        ASSERT_GT(Mixer::Main().BusyVoices(), 0) << "the 100 ms probe is still playing";
        heard.push_back(Mixer::Main().LastStartDelayMs() + audio.BufferMs());
    }
    std::sort(heard.begin(), heard.end());
    const double median = heard[heard.size() / 2];
    std::printf("buffer %d frames (%.1f ms); play to heard: median %.1f ms, worst %.1f ms\n",
                audio.bufferFrames(), audio.BufferMs(), median, heard.back());
    EXPECT_LT(median, 30.0 - 1000.0 / 60.0) << "with a frame's wait for the tap, over 30 ms";
}

TEST_F(SdlAudioTest, WithoutADeviceItSaysSoInOneLineAndTheMixerGoesOn) {
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    SdlAudio audio;
    std::string message;
    EXPECT_FALSE(audio.Open(message));
    EXPECT_FALSE(audio.playing());
    EXPECT_NE(message.find("playing silently"), std::string::npos) << message;
    EXPECT_EQ(message.find('\n'), std::string::npos);
    EXPECT_TRUE(Mixer::Main().Play("probe")) << "the game's sounds still start, unheard";
}

}  // namespace
