#pragma once

#include <string>

#include <SDL2/SDL.h>

namespace Engine {

// The mixer on SDL's audio device, through SDL's callback (which also serves the web build), and
// the haptic motor where there is one. A machine without a device plays silently: Open says so in
// one line and the game goes on.
class SdlAudio {
public:
    // 256 frames at 48 kHz: 5.3 ms a buffer. A sound started in a frame is mixed by the next
    // callback and heard when that buffer plays, so it waits about two buffers (10.7 ms) beyond
    // the frame that took the tap.
    static constexpr int kBufferFrames = 256;

    SdlAudio() = default;
    ~SdlAudio();
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    // True when a device plays; otherwise `message` says why it is silent.
    bool Open(std::string& message);
    void Close();
    // A minimised or hidden game is silent until it comes back.
    void SetPaused(bool paused);
    bool playing() const { return _device != 0; }
    // The device's buffer as it was granted, in frames and milliseconds.
    int bufferFrames() const { return _obtained.samples; }
    double BufferMs() const;

private:
    static void Callback(void* mixer, Uint8* stream, int bytes);

    SDL_AudioDeviceID _device = 0;
    SDL_AudioSpec _obtained{};
    bool _audioStarted = false;
    SDL_Haptic* _haptic = nullptr;
};

}  // namespace Engine
