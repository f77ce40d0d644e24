/*
 * Builds the game's sounds out of short lists of synthesiser notes. Register hands the mixer a
 * maker under each name; when a maker runs, it renders the notes from Recipe, or those of Music,
 * and normalises the samples to kLoudness and kMostPeak. Bell and Glide start from a note that
 * Tone has filled in and change a few of its fields. WordPitch stands apart from this path and
 * only computes a pitch factor.
 */
#include "ui/GameSounds.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "platform/audio/Mixer.h"
#include "platform/audio/Synth.h"

namespace {

using Engine::Synth;
using Note = Synth::Note;
using Wave = Synth::Wave;

// Equal-tempered pitch: semitones from A4.
float Pitch(int semitones) {
    // Twelve semitones double the frequency: 0 gives 440 Hz, 12 gives 880 and -12 gives 220.
    return 440.0f * std::pow(2.0f, static_cast<float>(semitones) / 12.0f);
}
// Semitones from A4, so that adding transposes a note: E6 + 5 is 24, which is A6.
constexpr int C5 = 3, D5 = 5, E5 = 7, G5 = 10, A5 = 12, C6 = 15, E6 = 19, G6 = 22, C4 = -9, E4 = -5,
              G4 = -2, A3 = -12;

// Times are in seconds. Overtones, attack and glide target keep the defaults of Note.
Note Tone(float start, float duration, float frequency, Wave wave, float decay, float gain = 1.0f) {
    Note n;
    n.start = start;
    n.duration = duration;
    n.frequency = frequency;
    n.wave = wave;
    n.decay = decay;
    n.gain = gain;
    return n;
}

Note Bell(float start, float duration, float frequency, float decay, float gain = 1.0f) {
    Note n = Tone(start, duration, frequency, Wave::Sine, decay, gain);
    n.overtones = 0.6f;
    n.attack = 0.002f;
    return n;
}

Note Glide(Note n, float to) {
    n.glideTo = to;
    return n;
}

// Notes whose times overlap sound together. An unknown name gives an empty list, so a name added
// to Effects needs a branch here too.
std::vector<Note> Recipe(const std::string& name) {
    if (name == GameSounds::kSelect)
        return {Tone(0, 0.06f, 1320, Wave::Sine, 0.02f),
                Tone(0, 0.015f, 3000, Wave::Noise, 0.005f, 0.4f)};
    if (name == GameSounds::kPlace)
        return {Glide(Tone(0, 0.09f, 620, Wave::Triangle, 0.03f), 440)};
    if (name == GameSounds::kSwap)
        return {Tone(0, 0.06f, 700, Wave::Triangle, 0.025f),
                Tone(0.06f, 0.07f, 935, Wave::Triangle, 0.025f)};
    if (name == GameSounds::kBin)
        return {Glide(Tone(0, 0.25f, 1800, Wave::Noise, 0.09f), 300),
                Glide(Tone(0.05f, 0.2f, 180, Wave::Sine, 0.06f, 0.8f), 110)};
    if (name == GameSounds::kDeal) {
        // Three soft card flicks over a short rising tone.
        std::vector<Note> n = {Glide(Tone(0, 0.22f, 660, Wave::Triangle, 0.08f, 0.6f), 990)};
        // The flicks start at 0, 0.07 and 0.14 s; the last ends at 0.18, inside the 0.22 s tone.
        for (int i = 0; i < 3; ++i)
            n.push_back(
                Tone(0.07f * static_cast<float>(i), 0.04f, 1800, Wave::Noise, 0.015f, 0.5f));
        return n;
    }
    if (name == GameSounds::kHammer)
        return {Glide(Tone(0, 0.3f, 140, Wave::Sine, 0.08f), 60),
                Tone(0, 0.08f, 3500, Wave::Noise, 0.02f, 0.8f),
                Tone(0.01f, 0.15f, 900, Wave::Noise, 0.04f, 0.6f)};
    if (name == GameSounds::kUnlock)
        return {Bell(0, 0.2f, Pitch(E5), 0.08f), Bell(0.09f, 0.3f, Pitch(A5), 0.12f),
                Tone(0, 0.05f, 4000, Wave::Noise, 0.01f, 0.3f)};
    if (name == GameSounds::kWord)
        return {Bell(0, 0.6f, Pitch(C6), 0.2f), Bell(0, 0.6f, Pitch(G6), 0.15f, 0.35f)};
    if (name == GameSounds::kTargetWord)
        return {Bell(0, 0.4f, Pitch(C5), 0.15f), Bell(0.08f, 0.4f, Pitch(E5), 0.15f),
                Bell(0.16f, 0.55f, Pitch(G5), 0.2f), Bell(0.24f, 0.6f, Pitch(C6), 0.25f)};
    // The second note lies two semitones below the first, about 196 Hz after 220, and follows a
    // gap of 0.01 s.
    if (name == GameSounds::kRejected)
        return {Tone(0, 0.14f, Pitch(A3), Wave::Soft, 0.08f, 0.6f),
                Tone(0.15f, 0.2f, Pitch(A3 - 2), Wave::Soft, 0.1f, 0.6f)};
    if (name == GameSounds::kCoin)
        return {Bell(0, 0.08f, Pitch(E6), 0.04f), Bell(0.06f, 0.2f, Pitch(E6 + 5), 0.07f)};
    if (name == GameSounds::kBuy)
        return {Bell(0, 0.12f, Pitch(G5), 0.05f), Bell(0.08f, 0.12f, Pitch(C6), 0.05f),
                Bell(0.16f, 0.3f, Pitch(E6), 0.1f),
                Tone(0, 0.06f, 3000, Wave::Noise, 0.015f, 0.5f)};
    if (name == GameSounds::kWin) {
        // A rising arpeggio, then the chord held and let ring.
        std::vector<Note> n;
        const int rise[] = {C5, E5, G5, C6};
        // Each step lasts longer than the 0.14 s to the next, so they overlap; the last ends at
        // 0.64, just after the chord enters at 0.6.
        for (int i = 0; i < 4; ++i)
            n.push_back(Tone(0.14f * static_cast<float>(i), 0.22f, Pitch(rise[i]), Wave::Triangle,
                             0.2f, 0.5f));
        for (int p : {C5, E5, G5})
            n.push_back(Tone(0.6f, 1.0f, Pitch(p), Wave::Triangle, 0.6f, 0.3f));
        n.push_back(Bell(0.6f, 1.0f, Pitch(C6), 0.4f, 0.2f));
        return n;
    }
    if (name == GameSounds::kFail)
        return {Tone(0, 0.3f, Pitch(G4), Wave::Triangle, 0.15f),
                Tone(0.25f, 0.3f, Pitch(E4), Wave::Triangle, 0.15f),
                Glide(Tone(0.5f, 0.45f, Pitch(C4), Wave::Triangle, 0.25f), Pitch(C4 - 1))};
    if (name == GameSounds::kPanelOpen)
        return {Glide(Tone(0, 0.12f, 420, Wave::Sine, 0.06f), 720)};
    // The opening glide with its two ends swapped.
    if (name == GameSounds::kPanelClose)
        return {Glide(Tone(0, 0.12f, 720, Wave::Sine, 0.06f), 420)};
    return {};
}

// Eight seconds of slow pentatonic notes over a low drone; its end meets its start.
std::vector<float> Music() {
    std::vector<Note> n;
    const int line[] = {C5, E5, G5, A5, G5, E5, D5, E5, C5, D5, E5, G5, E5, D5, C5, G4};
    // Sixteen notes of half a second fill the eight seconds exactly, as do the two four-second
    // drone notes below.
    for (int i = 0; i < 16; ++i)
        n.push_back(
            Tone(0.5f * static_cast<float>(i), 0.5f, Pitch(line[i]), Wave::Sine, 0.3f, 0.6f));
    for (int i = 0; i < 2; ++i)
        n.push_back(
            Tone(4.0f * static_cast<float>(i), 4.0f, Pitch(C4 - 12), Wave::Triangle, 3.0f, 0.3f));
    std::vector<float> music = Synth::Render(n, 7);
    // Cuts the render or pads it with silence to exactly eight seconds, so that the loop keeps
    // time whatever length Render returns.
    music.resize(8 * Engine::Mixer::kSampleRate, 0.0f);
    Synth::Normalise(music, GameSounds::kLoudness, GameSounds::kMostPeak);
    return music;
}

}  // namespace

const std::vector<std::string>& GameSounds::Effects() {
    // Built on the first call and shared after that. The order counts: Register derives the seeds
    // from it.
    static const std::vector<std::string> names = {
        kSelect,     kPlace,    kSwap, kBin, kDeal, kHammer, kUnlock,    kWord,
        kTargetWord, kRejected, kCoin, kBuy, kWin,  kFail,   kPanelOpen, kPanelClose};
    return names;
}

void GameSounds::Register(Engine::Mixer& mixer) {
    std::uint32_t seed = 1;
    for (const std::string& name : Effects()) {
        // Raised before the check, so that a sound's seed depends on its place in the list alone
        // and not on what the mixer already has: kSelect gets 2, kPlace 3.
        ++seed;
        if (mixer.Has(name))
            continue;
        // Name and seed are captured by value, as the maker may run long after this loop has
        // ended.
        mixer.AddMade(name, [name, seed] {
            std::vector<float> samples = Synth::Render(Recipe(name), seed);
            Synth::Normalise(samples, kLoudness, kMostPeak);
            return samples;
        });
    }
    if (!mixer.Has(kMusic))
        mixer.AddMade(kMusic, Music);
}

float GameSounds::WordPitch(int length) {
    // Lengths are held to 3 to 10: 3 gives 1, 5 gives about 1.26, 9 gives 2 (an octave up), and 10
    // or more stays at about 2.24.
    return std::pow(2.0f, static_cast<float>(std::clamp(length, 3, 10) - 3) * 2.0f / 12.0f);
}
