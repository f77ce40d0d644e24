/*
 * Tests level, board and word-area records field by field, stopping at the first bad value and
 * writing the path to it and a message into the caller's JsonReadError. On success the error is
 * left untouched. Two kinds of check work together: some test a record against fixed rules, others
 * compare a saved record with its authored counterpart. The small helpers at the top build paths
 * and messages. The bounds for saved counters come partly from the authored level and partly from
 * LevelRecordLimits.
 */
#include "data/RecordChecks.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>

#include "data/LetterText.h"

namespace Zephyrtiles {

namespace {

using Step = JsonReadError::Step;

// Short names for the two step makers, so that a path reads as a braced list:
// {Member("LevelWords"), Position(2), Member("IsFind")} prints as LevelWords[2].IsFind.
constexpr auto Member = &Step::Member;
constexpr auto Position = &Step::Position;

// Returns false in every case, so a check can report and leave in one return statement. Whatever
// path and text the error held before are replaced.
bool Fail(JsonReadError& error, std::vector<Step> path, std::string what) {
    error.path = std::move(path);
    error.what = std::move(what);
    return false;
}

// Letters are single characters, which may take several bytes (the JSON parser has already
// checked the encoding).
bool IsOneCharacter(const std::string& text) {
    // Counts parts rather than bytes: "Ü" has a size() of 2 but is one part. A letter written as a
    // base character plus a combining mark is two parts and fails.
    return SplitUtf8(text).size() == 1;
}

// Dumping the text as a JSON string adds the quotes and escapes control characters, so a bad value
// cannot break the message into several lines.
std::string Quoted(const std::string& text) {
    return DumpCompact(nlohmann::json(text));
}

std::string Is(int value) {
    return "is " + std::to_string(value);
}

// The sign is tested before the cast, because -1 as std::size_t would be a huge number and not a
// negative one. The record path is taken by value, so adding "Index" leaves the caller's copy as
// it was for its later checks.
bool CheckIndex(int index, std::size_t position, std::vector<Step> record, JsonReadError& error) {
    if (index >= 0 && static_cast<std::size_t>(index) == position)
        return true;
    record.push_back(Member("Index"));
    return Fail(error, std::move(record),
                Is(index) + ", expected its position " + std::to_string(position));
}

// A counter of a saved record within [low, high]; why says where the bounds come from.
bool CheckCount(int value, std::int64_t low, std::int64_t high, const char* field, const char* why,
                JsonReadError& error) {
    // Both ends are included. The bounds are 64-bit so that callers can add up letters or totals
    // without overflowing an int.
    if (value >= low && value <= high)
        return true;
    return Fail(error, {Member(field)},
                Is(value) + ", expected " + std::to_string(low) + " to " + std::to_string(high) +
                    " (" + why + ")");
}

// The purchases must be checked first: FewestUses works from them, and && stops before it is
// called with a count outside 0 to MostPurchases.
bool CheckToolCounts(int uses, const char* usesField, int purchases, const char* purchasesField,
                     const ToolRule& rule, JsonReadError& error) {
    return CheckCount(purchases, 0, rule.MostPurchases(), purchasesField,
                      "the purchases whose price and uses fit the price rule", error) &&
           CheckCount(uses, rule.FewestUses(purchases), rule.MostUses(), usesField,
                      "uses made less uses bought, at most the allowance", error);
}

// Serves both grid types, which share Row and Column but name their lists differently, so the
// list's name and sizes are passed in. Row and Column are compared as well as the size because 3 x
// 4 and 4 x 3 hold the same number of records but lay them out differently.
template <typename Grid>
bool CheckSameLayout(const Grid& saved, const Grid& authored, const char* listName,
                     std::size_t savedCount, std::size_t authoredCount, const char* what,
                     JsonReadError& error) {
    if (saved.Row != authored.Row)
        return Fail(error, {Member("Row")},
                    Is(saved.Row) + ", expected " + std::to_string(authored.Row) + " (the " + what +
                        " as authored)");
    if (saved.Column != authored.Column)
        return Fail(error, {Member("Column")},
                    Is(saved.Column) + ", expected " + std::to_string(authored.Column) + " (the " +
                        what + " as authored)");
    if (savedCount != authoredCount)
        return Fail(error, {Member(listName)},
                    "has " + std::to_string(savedCount) + " records, expected " +
                        std::to_string(authoredCount) + " (the " + what + " as authored)");
    return true;
}

}  // namespace

bool CheckLevelRecord(const LevelDatas& record, JsonReadError& error) {
    if (record.TotalLetterCount <= 0)
        return Fail(error, {Member("TotalLetterCount")},
                    Is(record.TotalLetterCount) + ", expected more than 0");
    // The names go into the error path, so they must match those in RecordFields. A counter added
    // to LevelDatas needs an entry here to be checked.
    const std::pair<const char*, int> counters[] = {
        {"CompletedCount", record.CompletedCount},
        {"HammerCurrentUseCount", record.HammerCurrentUseCount},
        {"ExtraHammerUseCount", record.ExtraHammerUseCount},
        {"CurrentLetterCount", record.CurrentLetterCount},
        {"ExtraLetterUseCount", record.ExtraLetterUseCount},
    };
    for (const auto& [name, value] : counters) {
        if (value != 0)
            return Fail(error, {Member(name)},
                        Is(value) + ", expected 0 (a level starts unplayed)");
    }
    for (std::size_t i = 0; i < record.LevelWords.size(); ++i) {
        if (record.LevelWords[i].IsFind)
            return Fail(error, {Member("LevelWords"), Position(i), Member("IsFind")},
                        "is true, expected false (a level starts unplayed)");
    }
    return true;
}

bool CheckSavedLevelRecord(const LevelDatas& saved, const LevelDatas& authored,
                           const LevelRecordLimits& limits, JsonReadError& error) {
    const std::vector<LevelWords>& words = saved.LevelWords;
    // The sizes must agree before the loop, which uses one position for both lists.
    if (words.size() != authored.LevelWords.size())
        return Fail(error, {Member("LevelWords")},
                    "has " + std::to_string(words.size()) + " words, expected " +
                        std::to_string(authored.LevelWords.size()) + " (the level as authored)");
    // Each word found was counted once at least, with its length in characters.
    std::int64_t foundLetters = 0;
    for (std::size_t i = 0; i < words.size(); ++i) {
        // Compared byte for byte at the same position, so a reordered list or a change of case
        // fails.
        if (words[i].Word != authored.LevelWords[i].Word)
            return Fail(error, {Member("LevelWords"), Position(i), Member("Word")},
                        "is " + Quoted(words[i].Word) + ", expected " +
                            Quoted(authored.LevelWords[i].Word) + " (the level as authored)");
        // With "DÜNE" and "CAT" found the sum is 4 + 3 = 7. Counting bytes would give 8 and reject
        // a save whose CompletedCount is 7.
        if (words[i].IsFind)
            foundLetters += static_cast<std::int64_t>(SplitUtf8(words[i].Word).size());
    }
    // Play stops at the check that reaches TotalLetterCount, which completes one word at most.
    const std::int64_t mostCompleted =
        std::int64_t{authored.TotalLetterCount} - 1 + std::max(limits.longestWord, 0);
    // With a TotalLetterCount of 20 and a longestWord of 7, play can stand at 19 and complete 7
    // more, so 26 passes and 27 fails. A negative longestWord counts as 0. The && chain ends at
    // the first failure, so the error describes that one and is not overwritten by a later check.
    return CheckCount(saved.CompletedCount, foundLetters, mostCompleted, "CompletedCount",
                      "from the letters of the words found to one word past TotalLetterCount",
                      error) &&
           CheckToolCounts(saved.HammerCurrentUseCount, "HammerCurrentUseCount",
                           saved.ExtraHammerUseCount, "ExtraHammerUseCount", limits.hammer,
                           error) &&
           CheckToolCounts(saved.CurrentLetterCount, "CurrentLetterCount",
                           saved.ExtraLetterUseCount, "ExtraLetterUseCount", limits.deal, error);
}

bool CheckDealingGrid(const DealingGrid& grid, JsonReadError& error) {
    // Both signs are tested before the product is formed: -2 x -3 would give 6 cells and look
    // valid.
    if (grid.Row < 0)
        return Fail(error, {Member("Row")}, Is(grid.Row) + ", expected 0 or more");
    if (grid.Column < 0)
        return Fail(error, {Member("Column")}, Is(grid.Column) + ", expected 0 or more");
    // The board creates Row x Column cells and gives each record to the cell at its position.
    const std::int64_t cellCount = static_cast<std::int64_t>(grid.Row) * grid.Column;
    // One factor is widened before multiplying, since 50000 x 50000 = 2500000000 does not fit a
    // 32-bit int. Fewer records than cells are accepted: a 3 x 4 grid takes from 0 to 12.
    if (static_cast<std::int64_t>(grid.DealWordCards.size()) > cellCount)
        return Fail(error, {Member("DealWordCards")},
                    "has " + std::to_string(grid.DealWordCards.size()) +
                        " records, more than Row x Column = " + std::to_string(cellCount));
    for (std::size_t i = 0; i < grid.DealWordCards.size(); ++i) {
        const DealWordCard& card = grid.DealWordCards[i];
        // The path to this record, kept const. Each failure below copies it and appends its own
        // field.
        const std::vector<Step> record{Member("DealWordCards"), Position(i)};
        if (!CheckIndex(card.Index, i, record, error))
            return false;
        // An empty list passes; the rule is about each letter that is present.
        for (std::size_t k = 0; k < card.LinkedLetters.size(); ++k) {
            if (!IsOneCharacter(card.LinkedLetters[k])) {
                std::vector<Step> field = record;
                field.push_back(Member("LinkedLetters"));
                field.push_back(Position(k));
                return Fail(error, std::move(field),
                            "is " + Quoted(card.LinkedLetters[k]) + ", expected one character");
            }
        }
        // The price is tested whether or not the card is locked.
        if (card.LockCoinAmount < 0) {
            std::vector<Step> field = record;
            field.push_back(Member("LockCoinAmount"));
            return Fail(error, std::move(field), Is(card.LockCoinAmount) + ", expected 0 or more");
        }
    }
    return true;
}

bool CheckWordAreaGrid(const WordAreaGrid& grid, JsonReadError& error) {
    // The slots stand in one line, and Column places that line.
    if (grid.Row != 1)
        return Fail(error, {Member("Row")}, Is(grid.Row) + ", expected 1");
    // A negative Column is caught before the cast, which would turn it into a large count. A
    // Column of 0 with no slots passes.
    if (grid.Column < 0 || static_cast<std::size_t>(grid.Column) != grid.WordAreaCards.size())
        return Fail(error, {Member("Column")},
                    Is(grid.Column) + ", expected the number of slots " +
                        std::to_string(grid.WordAreaCards.size()));
    for (std::size_t i = 0; i < grid.WordAreaCards.size(); ++i) {
        const WordAreaCard& card = grid.WordAreaCards[i];
        const std::vector<Step> record{Member("WordAreaCards"), Position(i)};
        if (!CheckIndex(card.Index, i, record, error))
            return false;
        // An empty letter is let through first, because it marks an empty slot and the
        // one-character test is not meant for it.
        if (!card.Letter.empty() && !IsOneCharacter(card.Letter)) {
            std::vector<Step> field = record;
            field.push_back(Member("Letter"));
            return Fail(error, std::move(field),
                        "is " + Quoted(card.Letter) + ", expected empty or one character");
        }
        // A full slot without a letter could never be emptied or filled again.
        if (card.IsFull == card.Letter.empty()) {
            // The two flags are equal exactly when they contradict each other: IsFull true with
            // "", or IsFull false with "A". The expected value is therefore the opposite of
            // IsFull.
            std::vector<Step> field = record;
            field.push_back(Member("IsFull"));
            return Fail(error, std::move(field),
                        std::string(card.IsFull ? "is true" : "is false") + " with Letter " +
                            Quoted(card.Letter) + ", expected " + (card.IsFull ? "false" : "true"));
        }
    }
    return true;
}

// Only the layout is compared. The cards' letters and locks may differ from the authored ones.
bool CheckFitsLayout(const DealingGrid& saved, const DealingGrid& authored, JsonReadError& error) {
    return CheckSameLayout(saved, authored, "DealWordCards", saved.DealWordCards.size(),
                           authored.DealWordCards.size(), "board", error);
}

// If both grids have passed CheckWordAreaGrid, Row is 1 and Column equals the slot count in each,
// so a different number of slots is reported under Column.
bool CheckFitsLayout(const WordAreaGrid& saved, const WordAreaGrid& authored,
                     JsonReadError& error) {
    return CheckSameLayout(saved, authored, "WordAreaCards", saved.WordAreaCards.size(),
                           authored.WordAreaCards.size(), "word area", error);
}

}  // namespace Zephyrtiles
