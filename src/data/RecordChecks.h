#pragma once

#include "data/DealingGrid.h"
#include "data/LevelDatas.h"
#include "data/RecordJson.h"
#include "data/WordAreaGrid.h"

namespace Zephyrtiles {

// The rules a record must keep for the game to be built from it, whether it was authored or read
// back from a save file: the board and the word area index their cells and slots by the records'
// positions, and letters are single characters. Each check returns false with error giving the
// path from the record it was handed to the bad field, and what is wrong there.

// TotalLetterCount above 0: it divides the level's progress.
bool CheckLevelRecord(const LevelDatas& record, JsonReadError& error);
// Row and Column not negative, no more records than Row x Column, each Index equal to its
// position, letters of one character, lock prices not negative.
bool CheckDealingGrid(const DealingGrid& grid, JsonReadError& error);
// One line of slots (Row 1) whose Column is the number of slots, each Index equal to its
// position, a letter empty or of one character.
bool CheckWordAreaGrid(const WordAreaGrid& grid, JsonReadError& error);

// A saved grid must also fit the authored layout that the cells and slots are built from: the
// same Row and Column and the same number of records.
bool CheckFitsLayout(const DealingGrid& saved, const DealingGrid& authored, JsonReadError& error);
bool CheckFitsLayout(const WordAreaGrid& saved, const WordAreaGrid& authored, JsonReadError& error);

}  // namespace Zephyrtiles
