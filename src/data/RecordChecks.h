#pragma once

#include "data/DealingGrid.h"
#include "data/LevelDatas.h"
#include "data/LevelRecordLimits.h"
#include "data/RecordJson.h"
#include "data/WordAreaGrid.h"

namespace Zephyrtiles {

// The rules a record must keep for the game to be built from it, whether it was authored or read
// back from a save file: the board and the word area index their cells and slots by the records'
// positions, and letters are single characters. Each check returns false with error giving the
// path from the record it was handed to the bad field, and what is wrong there.

// An authored level: TotalLetterCount above 0 (it divides the level's progress), and no counter
// moved and no word found yet, so that the game's own save of it reads back. StartBefore may be
// true: the authored board then holds the level's words.
bool CheckLevelRecord(const LevelDatas& record, JsonReadError& error);
// A saved record against its level as authored (whose LevelIndex and TotalLetterCount it takes):
// the same words in the same order, and each counter within what play can reach. The completed
// letters are at least those of the words found and at most one word past TotalLetterCount; the
// tools' counters keep their rules' bounds.
bool CheckSavedLevelRecord(const LevelDatas& saved, const LevelDatas& authored,
                           const LevelRecordLimits& limits, JsonReadError& error);
// Row and Column not negative, no more records than Row x Column, each Index equal to its
// position, letters of one character, lock prices not negative.
bool CheckDealingGrid(const DealingGrid& grid, JsonReadError& error);
// One line of slots (Row 1) whose Column is the number of slots, each Index equal to its
// position, a letter empty or of one character, and IsFull true exactly when it holds a letter.
bool CheckWordAreaGrid(const WordAreaGrid& grid, JsonReadError& error);

// A saved grid must also fit the authored layout that the cells and slots are built from: the
// same Row and Column and the same number of records.
bool CheckFitsLayout(const DealingGrid& saved, const DealingGrid& authored, JsonReadError& error);
bool CheckFitsLayout(const WordAreaGrid& saved, const WordAreaGrid& authored, JsonReadError& error);

}  // namespace Zephyrtiles
