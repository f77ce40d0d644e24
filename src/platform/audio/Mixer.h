#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "platform/scene/Event.h"

namespace Engine {

// Named sounds mixed into one mono stream: a few voices at once, a looping music voice, a master
// volume and mute. The output pulls from Render (an audio callback, or the headless file sink);
// the game starts sounds from its own frame. Both sides lock, so a callback on the audio
// device's thread is safe; nothing here starts a thread of its own.
class Mixer {
public:
    static constexpr int kSampleRate = 48000;
    static constexpr int kVoices = 8;

    // The mixer the game and the outputs share.
    static Mixer& Main();

    // Keeps a sound (mono samples at kSampleRate, full scale at +-1) under a name; a later Add of
    // the same name replaces it for voices started after.
    void Add(const std::string& name, std::vector<float> samples);
    // Keeps how to make a sound instead: it is made on its first play, so that a program's start
    // does not wait for sounds it may never play (the music, off by default, takes longest).
    void AddMade(const std::string& name, std::function<std::vector<float>()> make);
    // Whether a sound of that name is kept, made or still to be made.
    bool Has(const std::string& name) const;
    // Starts a sound on a free voice, or on the oldest one when all are busy; `pitch` plays it
    // faster (and higher) or slower. False when no sound has that name.
    bool Play(const std::string& name, float gain = 1.0f, float pitch = 1.0f);
    // The music voice: one sound repeated until stopped; another call changes it.
    void PlayLoop(const std::string& name, float gain);
    void StopLoop();
    bool LoopPlaying() const;
    // Silences every voice and the loop, and forgets what was started.
    void StopAll();

    // Master volume from 0 to 1; muted, Render writes silence and the voices are dropped.
    void SetVolume(float volume);
    float volume() const;
    void SetMuted(bool muted);
    bool muted() const;

    // Writes the next `count` samples of the mix. The sum passes a soft limiter, so that however
    // many voices are busy the peak stays below full scale.
    void Render(std::int16_t* out, int count);

    // Raised on the game's side with the name of every sound started (none while muted).
    Event<std::string> OnStarted;

    // The names started in the last frame (Time::frameCount) that started any.
    std::vector<std::string> LastStarted() const;
    int BusyVoices() const;
    // Milliseconds from the latest Play to the Render that first mixed it: how long a sound
    // waits for the output's next buffer.
    double LastStartDelayMs() const;

    // The limiter's curve: identity up to its knee, then bending towards (never reaching) 1.
    static float Limit(float x);

private:
    using Clock = std::chrono::steady_clock;
    struct Voice {
        std::shared_ptr<const std::vector<float>> samples;
        double position = 0.0;
        float step = 1.0f;
        float gain = 1.0f;
        std::uint64_t order = 0;
        bool mixed = false;
        Clock::time_point queued;
    };

    float Sample(Voice& voice, bool loop);
    // The sound of that name, made now if it was kept as a recipe; null when there is none.
    std::shared_ptr<const std::vector<float>> Sound(const std::string& name);

    mutable std::mutex _mutex;
    std::map<std::string, std::shared_ptr<const std::vector<float>>> _sounds;
    std::map<std::string, std::function<std::vector<float>()>> _recipes;  // not yet made
    std::vector<Voice> _voices;
    std::unique_ptr<Voice> _loop;
    float _volume = 1.0f;
    bool _muted = false;
    std::uint64_t _order = 0;
    int _startedFrame = -1;
    std::vector<std::string> _started;
    double _startDelayMs = 0.0;
};

}  // namespace Engine
