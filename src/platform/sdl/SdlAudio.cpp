#include "platform/sdl/SdlAudio.h"

#include "platform/audio/Haptics.h"
#include "platform/audio/Mixer.h"

namespace Engine {

SdlAudio::~SdlAudio() {
    Close();
}

bool SdlAudio::Open(std::string& message) {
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
