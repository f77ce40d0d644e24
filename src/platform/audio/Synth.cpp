/*
 * Turns lists of notes into samples and evens out their loudness. Render sizes the buffer to the
 * last note's end and adds each note into it, taking raw wave values from WaveAt and shaping them
 * with attack, decay and a closing fade. The sum is not limited, so overlapping notes can pass
 * full scale; Normalise brings a finished sound to a wanted level, using BodyRms and Peak to
 * measure it.
 */
#include "platform/audio/Synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/audio/Mixer.h"

namespace Engine {

namespace {

// One value of the wave, from -1 to 1, at a phase counted in whole turns. `noise` is the
// generator's state and is advanced only by the Noise wave.
float WaveAt(Synth::Wave wave, double phase, std::uint32_t& noise) {
    const double turn = phase - std::floor(phase);
    switch (wave) {
        case Synth::Wave::Sine:
            return static_cast<float>(std::sin(2.0 * std::numbers::pi * turn));
        case Synth::Wave::Triangle:
            // Rises from -1 at the turn's start to 1 at its half, then falls back: 0.25 and 0.75
            // both give 0.
            return static_cast<float>(turn < 0.5 ? 4.0 * turn - 1.0 : 3.0 - 4.0 * turn);
        case Synth::Wave::Soft: {
            // A square with its edges rounded: bright without the buzz of a hard square.
            const double s = std::sin(2.0 * std::numbers::pi * turn);
            // Dividing by tanh(3) brings the rounded peaks back to exactly 1.
            return static_cast<float>(std::tanh(3.0 * s) / std::tanh(3.0));
        }
        case Synth::Wave::Noise:
            noise = noise * 1664525u + 1013904223u;
            // The upper 24 bits, divided by 2^23, run from 0 to just under 2, hence the shift down
            // by 1.
            return static_cast<float>(noise >> 8) / static_cast<float>(1u << 23) - 1.0f;
    }
    return 0.0f;
}

}  // namespace

std::vector<float> Synth::Render(const std::vector<Note>& notes, std::uint32_t seed) {
    const float rate = static_cast<float>(Mixer::kSampleRate);
    float length = 0.0f;
    for (const Note& n : notes) length = std::max(length, n.start + n.duration);
    std::vector<float> out(static_cast<std::size_t>(std::ceil(length * rate)), 0.0f);
    // One state runs through all the notes, so adding or lengthening a noise note changes the
    // noise of those after it.
    std::uint32_t noise = seed;
    for (const Note& n : notes) {
        const auto first = static_cast<std::size_t>(n.start * rate);
        const auto count = static_cast<std::size_t>(n.duration * rate);
        const float end = n.glideTo > 0.0f ? n.glideTo : n.frequency;
        double phase = 0.0;
        float low = 0.0f;  // noise is softened by a one-pole low-pass at the note's frequency
        const float smooth =
            1.0f - std::exp(-2.0f * std::numbers::pi_v<float> * n.frequency / rate);
        // The glide and the decay are exponential, so each is one factor a sample: an even glide
        // to the ear, and no pow or exp in the loop.
        double frequency = n.frequency;
        // The frequency must be above zero, as the ratio divides by it. From 440 to 880 over 4800
        // samples the factor is 2^(1/4800), which passes about 622 halfway.
        const double glide = std::pow(static_cast<double>(end) / n.frequency,
                                      1.0 / std::max<double>(1.0, static_cast<double>(count)));
        float level = 1.0f;
        const float fall = std::exp(-1.0f / (n.decay * rate));
        // The second test guards the buffer's end against rounding in the start and count.
        for (std::size_t i = 0; i < count && first + i < out.size(); ++i) {
            const float t = static_cast<float>(i) / rate;
            float value = WaveAt(n.wave, phase, noise);
            if (n.wave == Wave::Noise) {
                low += smooth * (value - low);
                value = low;
            } else if (n.overtones > 0.0f) {
                value += n.overtones * (0.5f * WaveAt(Wave::Sine, 2.0 * phase, noise) +
                                        0.25f * WaveAt(Wave::Sine, 3.0 * phase, noise));
            }
            // The phase is summed step by step, so a glide bends the pitch without a jump in the
            // wave.
            phase += frequency / rate;
            frequency *= glide;
            const float rise = n.attack > 0.0f ? std::min(1.0f, t / n.attack) : 1.0f;
            // The last 5 ms fade to nothing, so no note ends on a click.
            const float tail = std::min(1.0f, (n.duration - t) / 0.005f);
            out[first + i] += value * n.gain * rise * level * std::max(0.0f, tail);
            level *= fall;
        }
    }
    return out;
}

float Synth::BodyRms(const std::vector<float>& samples) {
    constexpr std::size_t kWindow = Mixer::kSampleRate / 100;
    std::vector<double> windows;  // mean squares
    for (std::size_t at = 0; at < samples.size(); at += kWindow) {
        const std::size_t end = std::min(samples.size(), at + kWindow);
        double sum = 0.0;
        for (std::size_t i = at; i < end; ++i) sum += static_cast<double>(samples[i]) * samples[i];
        // The last window may be short, so it is averaged over its own length.
        windows.push_back(sum / static_cast<double>(end - at));
    }
    if (windows.empty())
        return 0.0f;
    const double loudest = *std::max_element(windows.begin(), windows.end());
    double sum = 0.0;
    int counted = 0;
    for (double w : windows) {
        // These are mean squares: a loudest window of RMS 0.2 is 0.04, so windows from 0.0004, an
        // RMS of 0.02, count. Testing for above zero leaves out total silence, which then measures
        // 0.
        if (w > 0.0 && w >= loudest / 100.0) {  // -20 dB in power
            sum += w;
            ++counted;
        }
    }
    return counted == 0 ? 0.0f : static_cast<float>(std::sqrt(sum / counted));
}

float Synth::Peak(const std::vector<float>& samples) {
    float peak = 0.0f;
    for (float s : samples) peak = std::max(peak, std::fabs(s));
    return peak;
}

void Synth::Normalise(std::vector<float>& samples, float rms, float peak) {
    const float body = BodyRms(samples);
    // Silence has no level to scale from and is left as it is.
    if (body <= 0.0f)
        return;
    float scale = rms / body;
    const float top = Peak(samples) * scale;
    // The peak wins over the loudness. With a body of 0.2, a wanted RMS of 0.1 and a peak of 0.9,
    // the scale is 0.5 and the top 0.45; a limit of 0.4 lowers the scale to about 0.444 and the
    // RMS to 0.089.
    if (top > peak)
        scale *= peak / top;
    for (float& s : samples) s *= scale;
}

}  // namespace Engine
