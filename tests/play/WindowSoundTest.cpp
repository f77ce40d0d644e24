// The window's sound: SDL's disk audio driver stands in for a sound card, so what the device
// played can be read back. A key opens the settings, and its sound reaches the device; muted,
// the device gets silence.
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include <SDL.h>
#include <gtest/gtest.h>

#include "platform/sdl/SdlApp.h"
#include "support/GameFixture.h"
#include "ui/SoundManager.h"

namespace Zephyrtiles::Testing {
namespace {

// Presses the settings key on the third frame and closes the window half a second later.
class OpenSettingsThenClose : public Engine::Component {
protected:
    void Update() override {
        ++_frames;
        SDL_Event event{};
        if (_frames == 3) {
            event.type = SDL_KEYDOWN;
            event.key.keysym.sym = SDLK_0;
            SDL_PushEvent(&event);
            _pressed = std::chrono::steady_clock::now();
        } else if (_frames > 3 && !_closing &&
                   std::chrono::steady_clock::now() - _pressed > std::chrono::milliseconds(500)) {
            _closing = true;
            event.type = SDL_QUIT;
            SDL_PushEvent(&event);
        }
    }

private:
    int _frames = 0;
    bool _closing = false;
    std::chrono::steady_clock::time_point _pressed;
};

class WindowSoundTest : public GameFixture {
protected:
    void TearDown() override {
        ::setenv("SDL_AUDIODRIVER", "dummy", 1);
        ::unsetenv("SDL_DISKAUDIOFILE");
        GameFixture::TearDown();
    }

    // The samples the device was given while the window was open.
    std::vector<std::int16_t> PlayInTheWindow() {
        ::setenv("SDL_VIDEODRIVER", "dummy", 0);  // no display in tests
        ::setenv("SDL_AUDIODRIVER", "disk", 1);
        const std::string file = (dataDir() / "device.raw").string();
        ::setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
        world().CreateObject("OpenSettingsThenClose")->AddComponent<OpenSettingsThenClose>();
        Engine::SdlAppOptions options;
        options.fontPath =
            std::filesystem::path(ZEPHYRTILES_ASSET_DIR) / "fonts/DejaVuSans-Bold.ttf";
        options.acceptInvisibleWindow = true;
        EXPECT_EQ(Engine::SdlApp::Run(world(), options), 0);
        std::ifstream in(file, std::ios::binary);
        std::vector<char> bytes((std::istreambuf_iterator<char>(in)),
                                std::istreambuf_iterator<char>());
        std::vector<std::int16_t> samples(bytes.size() / 2);
        std::memcpy(samples.data(), bytes.data(), samples.size() * 2);
        return samples;
    }

    static std::size_t Sounding(const std::vector<std::int16_t>& samples) {
        std::size_t n = 0;
        for (std::int16_t s : samples) n += s != 0 ? 1 : 0;
        return n;
    }
};

TEST_F(WindowSoundTest, TheSettingsKeysSoundReachesTheDevice) {
    const std::vector<std::int16_t> samples = PlayInTheWindow();
    ASSERT_GT(samples.size(), 4800u) << "the device played for less than 0.1 s";
    // The panel's sound is 0.12 s: most of its samples are not zero.
    EXPECT_GT(Sounding(samples), 4000u);
}

TEST_F(WindowSoundTest, MutedTheDeviceGetsSilence) {
    SoundSettings muted = SoundManager::instance->settings();
    muted.on = false;
    SoundManager::instance->Choose(muted);
    const std::vector<std::int16_t> samples = PlayInTheWindow();
    ASSERT_GT(samples.size(), 4800u);
    EXPECT_EQ(Sounding(samples), 0u);
}

}  // namespace
}  // namespace Zephyrtiles::Testing
