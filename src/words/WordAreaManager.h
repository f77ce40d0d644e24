#pragma once

#include <string>
#include <vector>

#include "data/LevelData.h"
#include "data/WordAreaData.h"
#include "platform/scene/Component.h"
#include "platform/scene/Prefab.h"
#include "platform/time/Routine.h"

namespace Zephyrtiles {

class WordHandler;

// Owns the word area: builds the slots from the word-area asset when a level is built, keeps them
// in slot order, reads the word they spell, counts the usable ones, scales the row to its length
// and empties the slots on reset.
class WordAreaManager : public Engine::Component {
public:
    static inline WordAreaManager* Instance = nullptr;

    Engine::Transform* WordAreaContainer = nullptr;
    // Creation order, which is slot order; a slot's position here is its record's Index.
    std::vector<WordHandler*> WordHandlers;
    Engine::Prefab SlotTemplate;
    int GoldFactor = 0;                         // currency paid per letter of a completed word
    static constexpr float kCoinScale = 0.35f;  // a completed word's coins as they set off

    void GenerateWordArea(Zephyrtiles::WordAreaData& wordAreaData, LevelData& levelData);
    void LoadWordAreaData(Zephyrtiles::WordAreaData& wordAreaData, int levelIndex);
    void AddHandlerList(WordHandler* wordHandler);
    // The letters from slot 0 up to the first emptied slot; never-set slots are passed over.
    std::string GetWordFromWordArea() const;
    int GetActiveHandlerCount() const;
    void ResetWordArea(int lastWordAreaIndex);
    void ResetAllHandler(bool isWin);
    // Completes the word in the first wordLength slots: each sets off its particles, its card
    // rises back to the pool and the slot empties; pays the currency at once and flies the coins.
    void CompleteWord(int wordLength);
    // Shakes the letters standing in the slots side to side, the answer to a refused word. A
    // card that is moved, taken or struck meanwhile leaves the shake where it is put.
    void Shake();
    bool IsShaking() const { return _shaking; }

    static constexpr float kShakeSeconds = 0.36f;
    static constexpr float kShakeWidth = 0.14f;  // world units, at the start
    static constexpr float kShakeTurns = 3.0f;   // side-to-side swings

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void CalculateWordAreaSize(int OpenAreaCount);
    Engine::Routine ShakeLetters();

    int GridSizeX = 0;
    int GridSizeZ = 0;
    float CellSize = 0.0f;
    int _currentAreaCount = 0;
    [[maybe_unused]] int _openAreCount = 0;  // nothing uses it
    bool _shaking = false;
};

}  // namespace Zephyrtiles
