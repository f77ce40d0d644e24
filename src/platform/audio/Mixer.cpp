/*
 * Keeps sounds by name and sums the playing ones into 16-bit samples. Play and PlayLoop fetch the
 * data through Sound, which makes a recipe's sound on first use, then turn it into a voice that
 * shares that data. Render steps each voice through Sample, scales the sum by the volume, bends it
 * with Limit and drops the voices that have ended. One mutex guards the maps, the voices and the
 * settings; it is not recursive, so a method holding it must not call another that locks.
 */
#include "platform/audio/Mixer.h"

#include <algorithm>
#include <cmath>

#include "platform/time/Time.h"

namespace Engine {

namespace {
constexpr float kKnee = 0.8f;
}

Mixer& Mixer::Main() {
    static Mixer mixer;
    return mixer;
}

void Mixer::Add(const std::string& name, std::vector<float> samples) {
    auto shared = std::make_shared<const std::vector<float>>(std::move(samples));
    std::lock_guard lock(_mutex);
    // A name is kept in one map at a time. Voices already playing the old sound hold their own
    // pointer to it and finish undisturbed.
    _recipes.erase(name);
    _sounds[name] = std::move(shared);
}

void Mixer::AddMade(const std::string& name, std::function<std::vector<float>()> make) {
    std::lock_guard lock(_mutex);
    // Sound looks in _sounds first, so an older sound left there would hide the new recipe.
    _sounds.erase(name);
    _recipes[name] = std::move(make);
}

bool Mixer::Has(const std::string& name) const {
    std::lock_guard lock(_mutex);
    return _sounds.contains(name) || _recipes.contains(name);
}

// Made outside the lock: the output's callback must not wait while a sound is being made.
std::shared_ptr<const std::vector<float>> Mixer::Sound(const std::string& name) {
    std::function<std::vector<float>()> make;
    {
        std::lock_guard lock(_mutex);
        if (auto found = _sounds.find(name); found != _sounds.end())
            return found->second;
        auto recipe = _recipes.find(name);
        if (recipe == _recipes.end())
            return nullptr;
        // The recipe leaves the map under the lock, so two callers cannot both run it.
        make = std::move(recipe->second);
        _recipes.erase(recipe);
    }
    auto made = std::make_shared<const std::vector<float>>(make());
    std::lock_guard lock(_mutex);
    // An Add while it was being made wins: it is the newer sound.
    return _sounds.try_emplace(name, std::move(made)).first->second;
}

bool Mixer::Play(const std::string& name, float gain, float pitch) {
    const std::shared_ptr<const std::vector<float>> sound = Sound(name);
    if (sound == nullptr || sound->empty())
        return false;
    {
        std::lock_guard lock(_mutex);
        // Still true, since the sound exists; but no voice starts and OnStarted is not raised.
        if (_muted)
            return true;
        // The list is cleared by the first start of a new frame, not by the frame itself, so it
        // outlasts frames that start nothing.
        if (_startedFrame != Time::frameCount) {
            _startedFrame = Time::frameCount;
            _started.clear();
        }
        _started.push_back(name);
        Voice voice;
        voice.samples = sound;
        // The step is in stored samples per output sample: a pitch of 2 skips every other one and
        // lasts half as long.
        voice.step = std::clamp(pitch, 0.25f, 4.0f);
        voice.gain = gain;
        voice.order = ++_order;
        voice.queued = Clock::now();
        if (static_cast<int>(_voices.size()) < kVoices) {
            _voices.push_back(std::move(voice));
        } else {
            // With orders 1 to 8 playing, a ninth sound gets order 9 and takes the place of 1. The
            // vector's own order cannot tell the oldest, because a replaced voice keeps its slot.
            auto oldest =
                std::min_element(_voices.begin(), _voices.end(),
                                 [](const Voice& a, const Voice& b) { return a.order < b.order; });
            *oldest = std::move(voice);
        }
    }
    // Raised after the lock is released, so that a listener may call the mixer without
    // deadlocking.
    OnStarted.Invoke(name);
    return true;
}

void Mixer::PlayLoop(const std::string& name, float gain) {
    const std::shared_ptr<const std::vector<float>> sound = Sound(name);
    if (sound == nullptr || sound->empty())
        return;
    std::lock_guard lock(_mutex);
    // The same data means the same sound: it plays on from where it is and only its gain changes.
    // A sound added anew under that name is other data and starts from the beginning.
    if (_loop && _loop->samples == sound) {
        _loop->gain = gain;
        return;
    }
    _loop = std::make_unique<Voice>();
    _loop->samples = sound;
    _loop->gain = gain;
}

void Mixer::StopLoop() {
    std::lock_guard lock(_mutex);
    _loop.reset();
}

bool Mixer::LoopPlaying() const {
    std::lock_guard lock(_mutex);
    return _loop != nullptr;
}

void Mixer::StopAll() {
    std::lock_guard lock(_mutex);
    _voices.clear();
    _loop.reset();
    _started.clear();
    _startedFrame = -1;
}

void Mixer::SetVolume(float volume) {
    std::lock_guard lock(_mutex);
    _volume = std::clamp(volume, 0.0f, 1.0f);
}

float Mixer::volume() const {
    std::lock_guard lock(_mutex);
    return _volume;
}

void Mixer::SetMuted(bool muted) {
    std::lock_guard lock(_mutex);
    _muted = muted;
    // The loop is kept. Render returns early while muted, so the loop's position stands still and
    // the music resumes there.
    if (muted)
        _voices.clear();
}

bool Mixer::muted() const {
    std::lock_guard lock(_mutex);
    return _muted;
}

std::vector<std::string> Mixer::LastStarted() const {
    std::lock_guard lock(_mutex);
    return _started;
}

int Mixer::BusyVoices() const {
    std::lock_guard lock(_mutex);
    return static_cast<int>(_voices.size());
}

double Mixer::LastStartDelayMs() const {
    std::lock_guard lock(_mutex);
    return _startDelayMs;
}

float Mixer::Limit(float x) {
    const float magnitude = std::fabs(x);
    if (magnitude <= kKnee)
        return x;
    // The slope is 1 at the knee, so the curve joins the straight part without a corner. An input
    // of 1.0 gives 0.8 + 0.2 * tanh(1), about 0.952.
    const float bent = kKnee + (1.0f - kKnee) * std::tanh((magnitude - kKnee) / (1.0f - kKnee));
    // For large inputs tanh rounds to exactly 1, so the cap is what keeps the result below full
    // scale.
    return std::copysign(std::min(bent, 0.999f), x);
}

// The voice's next sample, read between two stored ones; past its end a voice that does not
// loop reads silence.
float Mixer::Sample(Voice& voice, bool loop) {
    const std::vector<float>& s = *voice.samples;
    const std::size_t size = s.size();
    // The remainder keeps the fraction: in a sound of 100 samples, 100.5 becomes 0.5. The size is
    // not zero here, because Play and PlayLoop refuse empty sounds.
    if (loop && voice.position >= static_cast<double>(size))
        voice.position = std::fmod(voice.position, static_cast<double>(size));
    const auto index = static_cast<std::size_t>(voice.position);
    if (index >= size)
        return 0.0f;
    const float fraction = static_cast<float>(voice.position - static_cast<double>(index));
    // At the last sample a loop blends into its first one, so the seam is as smooth as the rest; a
    // single sound holds its last value.
    const std::size_t next = index + 1 < size ? index + 1 : (loop ? 0 : index);
    const float value = s[index] + (s[next] - s[index]) * fraction;
    voice.position += voice.step;
    return value * voice.gain;
}

void Mixer::Render(std::int16_t* out, int count) {
    std::lock_guard lock(_mutex);
    if (_muted) {
        std::fill(out, out + count, std::int16_t{0});
        return;
    }
    const auto now = Clock::now();
    for (Voice& voice : _voices) {
        if (!voice.mixed) {
            voice.mixed = true;
            _startDelayMs = std::chrono::duration<double, std::milli>(now - voice.queued).count();
        }
    }
    for (int i = 0; i < count; ++i) {
        float sum = 0.0f;
        for (Voice& voice : _voices) sum += Sample(voice, false);
        if (_loop)
            sum += Sample(*_loop, true);
        // The volume comes before the limiter, so a quiet mix is not bent. At most 0.999 * 32767
        // is rounded, which fits 16 bits.
        out[i] = static_cast<std::int16_t>(std::lround(Limit(sum * _volume) * 32767.0f));
    }
    // Ended voices go only after the whole buffer; until then they add silence.
    std::erase_if(_voices, [](const Voice& v) {
        return v.position >= static_cast<double>(v.samples->size());
    });
}

}  // namespace Engine
