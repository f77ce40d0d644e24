#pragma once

#include <string>
#include <vector>

namespace Engine {
class Mixer;
}

// The game's sounds, made by the engine's synthesiser from the notes written here: nothing is read
// from a file. Each is matched to one loudness (the body RMS, Synth::BodyRms) so that no sound
// stands out, and all but the win last under a second.
class GameSounds {
public:
    static inline const std::string kSelect = "select";
    static inline const std::string kPlace = "place";
    static inline const std::string kSwap = "swap";
    static inline const std::string kBin = "bin";
    static inline const std::string kDeal = "deal";
    static inline const std::string kHammer = "hammer";
    static inline const std::string kUnlock = "unlock";
    static inline const std::string kWord = "word";  // played higher for a longer word
    static inline const std::string kTargetWord = "targetWord";
    static inline const std::string kRejected = "rejected";
    static inline const std::string kCoin = "coin";
    static inline const std::string kBuy = "buy";
    static inline const std::string kWin = "win";
    static inline const std::string kFail = "fail";
    static inline const std::string kPanelOpen = "panelOpen";
    static inline const std::string kPanelClose = "panelClose";
    static inline const std::string kMusic = "music";  // the quiet loop

    // The body RMS every effect is matched to (-20 dBFS), and the peak none passes.
    static constexpr float kLoudness = 0.1f;
    static constexpr float kMostPeak = 0.6f;
    // The music sits well under the effects.
    static constexpr float kMusicGain = 0.3f;

    // Every effect's name (the music not included).
    static const std::vector<std::string>& Effects();
    // Gives the mixer how to make each sound unless it has it already; each is made on its first
    // play.
    static void Register(Engine::Mixer& mixer);
    // The word chime's pitch for a word of `length` letters: a whole tone up for each letter
    // past three.
    static float WordPitch(int length);
};
