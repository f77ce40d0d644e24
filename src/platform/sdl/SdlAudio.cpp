#include "platform/sdl/SdlAudio.h"

#if defined(__unix__) && !defined(__EMSCRIPTEN__)
#include <fcntl.h>
#include <unistd.h>
#endif

#include "platform/audio/Haptics.h"
#include "platform/audio/Mixer.h"

namespace Engine {

namespace {

// While it lives, stderr goes nowhere: a sound library that finds no card (ALSA) writes lines
// of its own there, and the game's one line says all of it.
class QuietStderr {
public:
#if defined(__unix__) && !defined(__EMSCRIPTEN__)
    QuietStderr() : _saved(dup(2)) {
        const int none = open("/dev/null", O_WRONLY);
        if (_saved >= 0 && none >= 0)
            dup2(none, 2);
        if (none >= 0)
            close(none);
    }
    ~QuietStderr() {
        if (_saved >= 0) {
            dup2(_saved, 2);
            close(_saved);
        }
    }
    QuietStderr(const QuietStderr&) = delete;
    QuietStderr& operator=(const QuietStderr&) = delete;

private:
    int _saved;
#endif
};

}  // namespace

SdlAudio::~SdlAudio() {
    Close();
}

bool SdlAudio::Open(std::string& message) {
    QuietStderr quiet;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        message = std::string("no audio (") + SDL_GetError() + "); playing silently";
        return false;
    }
    _audioStarted = true;
    SDL_AudioSpec wanted{};
    wanted.freq = Mixer::kSampleRate;
    wanted.format = AUDIO_S16SYS;
    wanted.channels = 1;
    wanted.samples = kBufferFrames;
    wanted.callback = &SdlAudio::Callback;
    wanted.userdata = &Mixer::Main();
    // SDL converts to what the device takes, so the mixer keeps one format.
    _device = SDL_OpenAudioDevice(nullptr, 0, &wanted, &_obtained, 0);
    if (_device == 0) {
        message = std::string("no audio device (") + SDL_GetError() + "); playing silently";
        Close();
        return false;
    }
    SDL_PauseAudioDevice(_device, 0);
    // A phone's motor; a desktop usually has none, and that is no error.
    if (SDL_InitSubSystem(SDL_INIT_HAPTIC) == 0 && SDL_NumHaptics() > 0) {
        _haptic = SDL_HapticOpen(0);
        if (_haptic != nullptr && SDL_HapticRumbleInit(_haptic) == 0) {
            SDL_Haptic* motor = _haptic;
            Haptics::motor = [motor](int ms) {
                SDL_HapticRumblePlay(motor, 0.5f, static_cast<Uint32>(ms));
            };
        }
    }
    return true;
}

void SdlAudio::Close() {
    if (_haptic != nullptr) {
        Haptics::motor = nullptr;
        SDL_HapticClose(_haptic);
        _haptic = nullptr;
        SDL_QuitSubSystem(SDL_INIT_HAPTIC);
    }
    if (_device != 0) {
        SDL_CloseAudioDevice(_device);
        _device = 0;
    }
    if (_audioStarted) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        _audioStarted = false;
    }
}

void SdlAudio::SetPaused(bool paused) {
    if (_device != 0)
        SDL_PauseAudioDevice(_device, paused ? 1 : 0);
}

double SdlAudio::BufferMs() const {
    return _obtained.freq > 0 ? 1000.0 * _obtained.samples / _obtained.freq : 0.0;
}

void SdlAudio::Callback(void* mixer, Uint8* stream, int bytes) {
    static_cast<Mixer*>(mixer)->Render(reinterpret_cast<std::int16_t*>(stream),
                                       bytes / static_cast<int>(sizeof(std::int16_t)));
}

}  // namespace Engine
