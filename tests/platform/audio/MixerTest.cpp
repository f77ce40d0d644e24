/*
 * Checks the mixer, the note synth and the WAV writer on sounds computed in place. A mixer test
 * registers a sine under a name, plays it, pulls 16-bit samples out with Render and judges them by
 * their peak and by the voices still busy. Sounds move on only as samples are rendered, so the
 * counts passed to Rendered decide which have ended. The synth tests measure float samples
 * directly, and the WAV test compares what was appended with what Read returns.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <numbers>
#include <vector>

#include "platform/audio/Mixer.h"
#include "platform/audio/Synth.h"
#include "platform/audio/WavFile.h"
#include "platform/time/Time.h"
#include "support/TempDir.h"

namespace Engine {
namespace {

// Starts at phase zero, so copies started together add crest on crest. The length is cut to whole
// samples: 0.05 s gives 2400 at 48000 Hz.
std::vector<float> Sine(float amplitude, float seconds, float frequency = 440.0f) {
    std::vector<float> s(static_cast<std::size_t>(seconds * Mixer::kSampleRate));
    for (std::size_t i = 0; i < s.size(); ++i)
        s[i] = amplitude * std::sin(2.0f * std::numbers::pi_v<float> * frequency *
                                    static_cast<float>(i) / Mixer::kSampleRate);
    return s;
}

// Moves the mixer on: a second call continues where the first stopped.
std::vector<std::int16_t> Rendered(Mixer& mixer, int count) {
    std::vector<std::int16_t> out(static_cast<std::size_t>(count));
    mixer.Render(out.data(), count);
    return out;
}

// Widened to int because -32768 has no positive counterpart in 16 bits. An empty buffer peaks at
// 0.
int Peak(const std::vector<std::int16_t>& samples) {
    int peak = 0;
    for (std::int16_t s : samples) peak = std::max(peak, std::abs(static_cast<int>(s)));
    return peak;
}

// Every voice busy with a full-scale sound, all in phase, at full volume: the sum is eight times
// full scale, and the limiter keeps it under.
TEST(MixerTest, EveryVoiceBusyAtFullScaleStaysBelowFullScale) {
    Mixer mixer;
    mixer.Add("loud", Sine(1.0f, 0.1f));
    for (int i = 0; i < Mixer::kVoices + 2; ++i) ASSERT_TRUE(mixer.Play("loud", 1.0f, 1.0f));
    EXPECT_EQ(mixer.BusyVoices(), Mixer::kVoices) << "voices beyond the limit take the oldest's";
    // Half the length of the 0.1 s sound, so no voice runs out while the sum is measured.
    const std::vector<std::int16_t> out = Rendered(mixer, Mixer::kSampleRate / 20);
    EXPECT_LT(Peak(out), 32767);
    EXPECT_GT(Peak(out), 30000) << "the limiter bends the sum, it does not mute it";
    // One quiet voice passes the limiter untouched.
    Mixer quiet;
    quiet.Add("soft", Sine(0.25f, 0.1f));
    quiet.Play("soft");
    EXPECT_NEAR(Peak(Rendered(quiet, 4800)), 0.25 * 32767, 40);
}

TEST(MixerTest, MutedWritesSilenceStartsNothingAndOnUnmutePlaysAgain) {
    Mixer mixer;
    mixer.Add("tone", Sine(0.5f, 0.2f));
    mixer.Add("music", Sine(0.3f, 0.5f, 220.0f));
    mixer.PlayLoop("music", 1.0f);
    mixer.Play("tone");
    mixer.SetMuted(true);
    std::vector<std::string> heard;
    // Subscribed after the first two starts and the mute, so only later starts can be heard.
    mixer.OnStarted += [&heard](std::string name) { heard.push_back(name); };
    // A known name still reports success while muted; only an unknown one gives false.
    EXPECT_TRUE(mixer.Play("tone"));
    EXPECT_EQ(Peak(Rendered(mixer, 4800)), 0);
    EXPECT_TRUE(heard.empty());
    // The first tone had 9600 samples and only 4800 were rendered, so muting must drop it rather
    // than pause it. The loop is not counted here.
    EXPECT_EQ(mixer.BusyVoices(), 0);

    mixer.SetMuted(false);
    EXPECT_GT(Peak(Rendered(mixer, 4800)), 0) << "the music loop goes on";
    mixer.Play("tone");
    EXPECT_EQ(heard, std::vector<std::string>{"tone"});
    EXPECT_FALSE(mixer.Play("no such sound"));
}

TEST(MixerTest, VolumeScalesTheMixAndAFinishedVoiceIsFreed) {
    Mixer mixer;
    mixer.Add("tone", Sine(0.5f, 0.05f));
    mixer.SetVolume(0.5f);
    mixer.Play("tone");
    // Amplitude 0.5 at volume 0.5 leaves 0.25 of full scale.
    EXPECT_NEAR(Peak(Rendered(mixer, 2400)), 0.25 * 32767, 40);
    EXPECT_EQ(mixer.BusyVoices(), 0) << "the 50 ms sound ended within the 50 ms rendered";
    EXPECT_EQ(Peak(Rendered(mixer, 480)), 0);
}

// A sound played at twice the pitch ends in half the time.
TEST(MixerTest, PitchPlaysFasterAndHigher) {
    Mixer mixer;
    mixer.Add("tone", Sine(0.5f, 0.1f));
    mixer.Play("tone", 1.0f, 2.0f);
    // The sound has 4800 samples; at pitch 2 they last 2400 rendered ones, and the 10 extra absorb
    // rounding. At normal pitch the same count leaves about half unplayed.
    Rendered(mixer, 2400 + 10);
    EXPECT_EQ(mixer.BusyVoices(), 0);
    mixer.Play("tone");
    Rendered(mixer, 2400 + 10);
    EXPECT_EQ(mixer.BusyVoices(), 1);
}

TEST(MixerTest, LastStartedHoldsTheLatestFrameWithAny) {
    Mixer mixer;
    mixer.Add("a", Sine(0.1f, 0.01f));
    mixer.Add("b", Sine(0.1f, 0.01f));
    Time::frameCount = 10;
    mixer.Play("a");
    mixer.Play("b");
    EXPECT_EQ(mixer.LastStarted(), (std::vector<std::string>{"a", "b"}));
    // A frame without a start does not clear the list; the next start in a newer frame replaces
    // it, as frame 12 does.
    Time::frameCount = 11;
    EXPECT_EQ(mixer.LastStarted(), (std::vector<std::string>{"a", "b"}));
    Time::frameCount = 12;
    mixer.Play("b");
    EXPECT_EQ(mixer.LastStarted(), std::vector<std::string>{"b"});
    mixer.StopAll();
    EXPECT_TRUE(mixer.LastStarted().empty());
    // The frame count is shared by the whole process, so it is put back for the tests that follow.
    Time::frameCount = 0;
}

// The body RMS of a sine is its amplitude over root two, whatever silence surrounds it; a faint
// tail does not pull it down.
// A sound given by how to make it is made once, on its first play (or as the loop), and plays as
// one added outright; an Add of the same name before then replaces the recipe.
TEST(MixerTest, AMadeSoundIsMadeOnItsFirstPlayOnly) {
    Mixer mixer;
    int made = 0;
    mixer.AddMade("tone", [&made] {
        ++made;
        return Sine(0.5f, 0.01f);
    });
    mixer.AddMade("loop", [&made] {
        ++made;
        return Sine(0.5f, 0.01f);
    });
    mixer.AddMade("replaced", [&made] {
        ++made;
        return Sine(0.5f, 0.01f);
    });
    // The count staying at 2 further down shows that this recipe never runs, and the peak of 0.25
    // instead of 0.5 shows whose samples are heard.
    mixer.Add("replaced", Sine(0.25f, 0.01f));
    EXPECT_TRUE(mixer.Has("tone"));
    EXPECT_EQ(made, 0);

    EXPECT_TRUE(mixer.Play("tone"));
    EXPECT_TRUE(mixer.Play("tone"));
    EXPECT_EQ(made, 1);
    EXPECT_GT(Peak(Rendered(mixer, 480)), 20000);  // both voices, in phase

    mixer.StopAll();
    mixer.PlayLoop("loop", 1.0f);
    EXPECT_EQ(made, 2);
    EXPECT_TRUE(mixer.LoopPlaying());

    // Silences the loop, which would otherwise add to the peak measured below.
    mixer.StopAll();
    EXPECT_TRUE(mixer.Play("replaced"));
    EXPECT_EQ(made, 2);
    EXPECT_NEAR(Peak(Rendered(mixer, 480)), 0.25 * 32767, 0.02 * 32767);
    EXPECT_FALSE(mixer.Play("nothing"));
}

TEST(SynthTest, BodyRmsMeasuresTheSoundNotItsSilenceOrTail) {
    std::vector<float> tone = Sine(0.4f, 0.5f);
    EXPECT_NEAR(Synth::BodyRms(tone), 0.4f / std::sqrt(2.0f), 0.002f);
    std::vector<float> padded(Mixer::kSampleRate, 0.0f);
    std::vector<float> faint = Sine(0.01f, 1.0f);
    // One second of silence, half a second of tone, one second of faint tail. A plain RMS over all
    // of it would be about 0.126, against 0.283 for the tone alone.
    padded.insert(padded.end(), tone.begin(), tone.end());
    padded.insert(padded.end(), faint.begin(), faint.end());
    EXPECT_NEAR(Synth::BodyRms(padded), 0.4f / std::sqrt(2.0f), 0.003f);

    Synth::Normalise(tone, 0.1f, 1.0f);
    EXPECT_NEAR(Synth::BodyRms(tone), 0.1f, 0.001f);
    // Normalise works in place. An RMS of 0.5 would need a sine peak of about 0.71, so the 0.3
    // limit decides the gain; in the call above, the peak of 0.14 stayed under its limit.
    Synth::Normalise(tone, 0.5f, 0.3f);
    EXPECT_NEAR(Synth::Peak(tone), 0.3f, 0.001f) << "the peak limit wins over the loudness";
}

TEST(SynthTest, NotesRenderTheSameEveryTimeAndEndSilent) {
    Synth::Note hiss;
    hiss.wave = Synth::Wave::Noise;
    hiss.frequency = 2000.0f;
    hiss.duration = 0.1f;
    Synth::Note tone;
    tone.start = 0.05f;
    tone.glideTo = 880.0f;
    const std::vector<float> a = Synth::Render({hiss, tone}, 3);
    EXPECT_EQ(a, Synth::Render({hiss, tone}, 3));
    // Notes overlap by their start times, so the length is where the last one ends, not the sum of
    // durations. The hiss ends at 0.1 s; the rest comes from the tone, which keeps its default
    // duration.
    EXPECT_NEAR(static_cast<double>(a.size()), 0.15 * Mixer::kSampleRate, 1.0);
    EXPECT_GT(Synth::Peak(a), 0.1f);
    EXPECT_LT(std::fabs(a.back()), 1e-3f) << "a note fades out rather than stopping on a click";
}

TEST(WavFileTest, WhatIsWrittenReadsBackAndAFlushedFileReadsBeforeClose) {
    Zephyrtiles::Testing::TempDir dir;
    const auto path = dir.path() / "out.wav";
    WavFile wav;
    std::string error;
    ASSERT_TRUE(wav.Open(path, Mixer::kSampleRate, error)) << error;
    // Both ends of the 16-bit range are included, so clipping or a sign error would show.
    const std::vector<std::int16_t> first = {0, 1, -1, 32767, -32768};
    wav.Append(first.data(), first.size());
    wav.Flush();
    int rate = 0;
    EXPECT_EQ(WavFile::Read(path, rate, error), first);
    EXPECT_EQ(rate, Mixer::kSampleRate);
    wav.Append(first.data(), 2);
    wav.Close();
    EXPECT_EQ(WavFile::Read(path, rate, error).size(), 7u);

    // The folder "no" does not exist; Open reports that with false and an error naming the path,
    // and does not create it.
    EXPECT_FALSE(wav.Open(dir.path() / "no" / "such.wav", Mixer::kSampleRate, error));
    EXPECT_NE(error.find("such.wav"), std::string::npos) << error;
}

}  // namespace
}  // namespace Engine
