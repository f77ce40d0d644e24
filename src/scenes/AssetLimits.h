#pragma once

namespace Zephyrtiles {

// How large the authored assets may make what the game builds, from what the screen can show:
// the camera sees 10.8 x 19.2 world units, and a letter card is 0.74 wide, so a cell or a slot
// narrower than a card would let the cards overlap.
struct AssetLimits {
    // Hexagon columns stand 0.866 cells apart: 16 columns of card-wide cells span 10.25 units,
    // inside the 10.8 of the screen's width. The same bound for rows leaves the board 11.8 of
    // the 19.2 units of height, with the HUD above it and the word area and tools below.
    static constexpr int kMostBoardRows = 16;
    static constexpr int kMostBoardColumns = 16;
    // Slots stand in one line across the screen: 14 card-wide slots fill its 10.8 units.
    static constexpr int kMostSlots = 14;
    // A cell's starting letters: a deeper stack buries letters too deep to play.
    static constexpr int kMostStartingLetters = 4;
    // Every cell of the largest board holding four cards: more letter cards, coins or particles
    // than that are never on the screen at once, so a larger pool batch only fills memory.
    static constexpr int kMostCards = kMostBoardRows * kMostBoardColumns * kMostStartingLetters;
    // Tool counts and prices: far enough from 32-bit overflow that the sums of a level's
    // purchases cannot reach it.
    static constexpr int kMostCount = 1000000;
};

}  // namespace Zephyrtiles
