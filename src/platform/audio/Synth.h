#pragma once

#include <cstdint>
#include <vector>

namespace Engine {

// A small additive synthesiser: sounds are written as notes (a wave, a pitch that may glide, an
// attack and an exponential decay) laid over each other, at Mixer::kSampleRate. It also measures
// what it makes, so that sounds can be matched in loudness.
class Synth {
public:
    enum class Wave { Sine, Triangle, Soft, Noise };

    struct Note {
        float start = 0.0f;     // seconds
        float duration = 0.1f;  // seconds, the tail included
        float frequency = 440.0f;
        float glideTo = 0.0f;  // the frequency at the end; 0 holds it
        Wave wave = Wave::Sine;
        float gain = 1.0f;
        float attack = 0.004f;   // seconds to full level
        float decay = 0.1f;      // seconds for the level to fall to a third (e^-1)
        float overtones = 0.0f;  // level of the second and third harmonics, a bell's colour
    };

    // The notes mixed; the length is the latest note's end. The noise is drawn from `seed`, so a
    // sound renders the same every time.
    static std::vector<float> Render(const std::vector<Note>& notes, std::uint32_t seed = 1);

    // Loudness over the sound's body: the RMS of the 10 ms windows whose own RMS is within 20 dB
    // of the loudest window, so that silence and a long faint tail do not count.
    static float BodyRms(const std::vector<float>& samples);
    static float Peak(const std::vector<float>& samples);
    // Scales the sound so that its body RMS is `rms`, then down further if its peak would pass
    // `peak`.
    static void Normalise(std::vector<float>& samples, float rms, float peak);
};

}  // namespace Engine
