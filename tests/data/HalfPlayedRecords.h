#pragma once

#include "data/DealingGrid.h"
#include "data/GridData.h"
#include "data/LevelDatas.h"
#include "data/WordAreaData.h"
#include "data/WordAreaGrid.h"

// Records in the middle of a level, with every field away from its default, so that a field
// lost or mixed up on the way through JSON shows.
namespace HalfPlayed {

inline Zephyrtiles::LevelDatas Level() {
    Zephyrtiles::LevelDatas level;
    level.LevelIndex = 7;
    level.TotalLetterCount = 11;
    level.CompletedCount = 4;
    level.HammerCurrentUseCount = 2;
    level.ExtraHammerUseCount = 1;
    level.CurrentLetterCount = 9;
    level.ExtraLetterUseCount = 3;
    level.StartBefore = true;
    level.LevelWords = {{"MOON", true}, {"STAR", false}, {"SKY", false}};
    return level;
}

inline Zephyrtiles::DealingGrid Board() {
    Zephyrtiles::DealingGrid grid;
    grid.Row = 2;
    grid.Column = 3;
    grid.DealWordCards = {
        {"Cell_0", 0, true, false, {"S", "T", "A"}, 0, 0, 0},
        {"Cell_1", 1, true, true, {}, 0, 1, 120},
        {"Cell_2", 2, false, false, {}, 0, 2, 0},
        {"Cell \"3\"", 3, true, false, {"\xC3\x89"}, 1, 0, 40},  // a quote and a non-ASCII letter
    };
    return grid;
}

inline Zephyrtiles::WordAreaGrid WordArea() {
    Zephyrtiles::WordAreaGrid grid;
    grid.Row = 1;
    grid.Column = 3;
    grid.WordAreaCards = {
        {"Slot_0", 0, true, false, 0, true, 0, 0, "S"},
        {"Slot_1", 1, true, false, 0, true, 0, 1, "K"},
        {"Slot_2", 2, false, true, 5, false, 0, 2, ""},
    };
    return grid;
}

inline Zephyrtiles::GridData BoardAsset() {
    return {1.25f, Board()};
}
inline Zephyrtiles::WordAreaData WordAreaAsset() {
    return {0.75f, WordArea()};
}

}  // namespace HalfPlayed
