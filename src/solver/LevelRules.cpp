/*
 * Checks the loaded assets against the rules of a playable game and reports the first one broken.
 * One Rules object holds the assets, the file names, the alphabet and the caller's error string,
 * and its checks share them. The dictionary and the board come first, since they serve all levels.
 * Then each level record has its words checked, then its letter count, and level 1 also the
 * tutorial's letters. A check that fails writes the message and returns false, which passes
 * straight up through its callers, so nothing later can overwrite that message.
 */
#include "solver/LevelRules.h"

#include <algorithm>
#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

#include "data/LetterText.h"
#include "data/RecordJson.h"
#include "words/VocabularyController.h"

namespace Zephyrtiles {

namespace {

using Step = JsonReadError::Step;

// Called without an object to build the parts of a JSON path, so that a path reads as a plain list
// of names and positions.
constexpr auto Member = &Step::Member;
constexpr auto Position = &Step::Position;

// Written as a JSON string, so a quote or control character in a bad word shows up escaped in the
// message.
std::string Quoted(const std::string& text) {
    return DumpCompact(nlohmann::json(text));
}

// The assets and what the rules derive from them, with the messages' forms.
struct Rules {
    // References, not copies: assets, config and error must outlive this object.
    const GameAssets& assets;
    const SceneConfig& config;
    std::string levelsFile;
    std::string boardFile;
    std::string wordAreaFile;
    std::string sceneFile;
    // One entry for each UTF-8 character, so a letter of several bytes is compared whole.
    std::vector<std::string> alphabet;
    std::string& error;

    // Returns false in every case, so a check can report and leave with a single return statement.
    bool Fail(const std::string& file, const char* root, std::vector<Step> path, std::string what) {
        JsonReadError readError;
        readError.path = std::move(path);
        readError.what = std::move(what);
        error = file + ": " + readError.Describe(root);
        return false;
    }
    // Callers give the path from inside the level's record, and its start is put in front here:
    // LevelWords, 0, Word for level 2 becomes 2, LevelDatas, LevelWords, 0, Word. The number is
    // the position in assets.levels, from 0, not the LevelIndex.
    bool FailLevel(std::size_t level, std::vector<Step> path, std::string what) {
        path.insert(path.begin(), {Position(level), Member("LevelDatas")});
        return Fail(levelsFile, "levels", std::move(path), std::move(what));
    }
    bool FailScene(const char* component, const char* field, const std::string& what) {
        error = sceneFile + ": " + component + ", field " + field + ": " + what;
        return false;
    }

    const std::vector<DealWordCard>& cells() const {
        return assets.gridData->dealingGrid.DealWordCards;
    }
    const std::vector<WordAreaCard>& slots() const {
        return assets.wordAreaData->wordAreaGrid.WordAreaCards;
    }

    // As the word area counts them while the level is played.
    static bool SlotOpenIn(const WordAreaCard& slot, int levelIndex) {
        // LockLevelCount is inclusive: with 5, the slot is closed in level 4 and open in level 5,
        // provided it is active and IsLock is not set.
        return slot.IsActive && !slot.IsLock && levelIndex >= slot.LockLevelCount;
    }
    int SlotsOpenIn(int levelIndex) const {
        return static_cast<int>(std::count_if(
            slots().begin(), slots().end(),
            [levelIndex](const WordAreaCard& slot) { return SlotOpenIn(slot, levelIndex); }));
    }
    int OpenCells() const {
        return static_cast<int>(std::count_if(
            cells().begin(), cells().end(), [](const auto& c) { return c.IsActive && !c.IsLock; }));
    }
    bool IsLetter(const std::string& character) const {
        return std::find(alphabet.begin(), alphabet.end(), character) != alphabet.end();
    }
    // Entries as the dictionary cuts them (at '\r' and '\n'), without making them: the word
    // where it stands as a whole line.
    bool InDictionary(const std::string& word) const {
        const std::string_view text = assets.dictionaryText;
        const auto lineBreak = [&text](std::size_t at) {
            return text[at] == '\r' || text[at] == '\n';
        };
        // The search resumes one character after a failed match, because a hit inside a longer
        // word says nothing about later lines. In "CATS\nCAT" the hit at 0 is followed by S and
        // fails; the one at 5 has a line break before it and the end of the text after it, so CAT
        // is found.
        for (std::size_t at = text.find(word); at != std::string_view::npos;
             at = text.find(word, at + 1)) {
            const std::size_t end = at + word.size();
            // The tests for the start and end of the text come first, as they keep lineBreak from
            // reading outside it.
            if ((at == 0 || lineBreak(at - 1)) && (end == text.size() || lineBreak(end)))
                return true;
        }
        return false;
    }

    bool CheckBoard();
    bool CheckWord(std::size_t level, std::size_t index, int open);
    bool CheckLevel(std::size_t level);
    bool CheckTutorial(std::size_t level);
    bool CheckDictionary();
};

bool Rules::CheckBoard() {
    const DealingGrid& grid = assets.gridData->dealingGrid;
    // An empty list has no open cell either, so it is tested first to get the message that names
    // the real cause. The product in it is widened before multiplying, so large sizes don't
    // overflow an int.
    if (cells().empty()) {
        return Fail(boardFile, "GridData", {Member("dealingGrid"), Member("DealWordCards")},
                    "is empty, expected a record for each of the Row x Column = " +
                        std::to_string(static_cast<std::int64_t>(grid.Row) * grid.Column) +
                        " cells");
    }
    if (OpenCells() == 0) {
        return Fail(boardFile, "GridData", {Member("dealingGrid"), Member("DealWordCards")},
                    "has no open cell (active and not locked) to deal letters onto");
    }
    return true;
}

bool Rules::CheckWord(std::size_t level, std::size_t index, int open) {
    const LevelDatas& record = assets.levels[level]->LevelDatas;
    const std::string& word = record.LevelWords[index].Word;
    const std::vector<Step> field{Member("LevelWords"), Position(index), Member("Word")};
    if (word.empty())
        return FailLevel(level, field, "is \"\", expected a word");
    // Length is counted in characters, not bytes, because a letter takes one slot however many
    // bytes it has.
    const std::vector<std::string> letters = SplitUtf8(word);
    for (const std::string& letter : letters) {
        // Target words are matched without regard to case, and slots hold upper case.
        if (!IsLetter(UpperCase(letter))) {
            return FailLevel(level, field,
                             "is " + Quoted(word) + ", expected letters of the alphabet only (" +
                                 Quoted(letter) + " is not one)");
        }
    }
    if (static_cast<int>(letters.size()) > open) {
        return FailLevel(level, field,
                         "is " + Quoted(word) + ", " + std::to_string(letters.size()) +
                             " letters, more than the " + std::to_string(open) +
                             " slots open in level " + std::to_string(record.LevelIndex));
    }
    return true;
}

bool Rules::CheckLevel(std::size_t level) {
    const LevelDatas& record = assets.levels[level]->LevelDatas;
    if (record.LevelWords.empty())
        return FailLevel(level, {Member("LevelWords")}, "is empty, expected a target word or more");
    // Open slots depend on the level alone, so they are counted once for all its words.
    const int open = SlotsOpenIn(record.LevelIndex);
    std::int64_t letters = 0;
    for (std::size_t i = 0; i < record.LevelWords.size(); ++i) {
        if (!CheckWord(level, i, open))
            return false;
        letters += static_cast<std::int64_t>(SplitUtf8(record.LevelWords[i].Word).size());
    }
    // Letters beyond the targets come from words spelt with dealt letters, at most one a deal.
    const std::int64_t most = letters + config.input.TotalLetterCount;
    // Both ends are allowed. For CAT and DOG with 10 deals the count may be 6 to 16.
    if (record.TotalLetterCount < letters || record.TotalLetterCount > most) {
        return FailLevel(level, {Member("TotalLetterCount")},
                         "is " + std::to_string(record.TotalLetterCount) + ", expected " +
                             std::to_string(letters) + " (its words' letters) to " +
                             std::to_string(most) + " (with the " +
                             std::to_string(config.input.TotalLetterCount) + " deals)");
    }
    // The tutorial is recognised by its LevelIndex, not by its place in the list.
    return record.LevelIndex != 1 || CheckTutorial(level);
}

// The tutorial's steps pick its first, second and third letters from the cards its level deals,
// place them in slots 0 to 2 and swap the last two before the check, so those letters must be
// among its words' and the swapped spelling must count.
bool Rules::CheckTutorial(std::size_t level) {
    const LevelDatas& record = assets.levels[level]->LevelDatas;
    std::vector<std::string> left;
    for (const LevelWords& word : record.LevelWords) {
        for (const std::string& letter : SplitUtf8(word.Word)) left.push_back(UpperCase(letter));
    }
    const struct {
        const char* field;
        const std::string& letter;
    } steps[] = {{"FirstLetter", config.input.FirstLetter},
                 {"SecondLetter", config.input.SecondLetter},
                 {"ThirdLetter", config.input.ThirdLetter}};
    for (const auto& step : steps) {
        // The scene's letter is compared as written with upper-case letters, so a lower-case one
        // is not found.
        const auto found = std::find(left.begin(), left.end(), step.letter);
        if (found == left.end()) {
            return FailScene("TutorialManager", step.field,
                             "is " + Quoted(step.letter) + ", not one of the letters that level " +
                                 std::to_string(record.LevelIndex) + " (the tutorial) deals");
        }
        // Each card can be picked once, so its letter is used up: A, T, T fails against the single
        // word CAT at the second T.
        left.erase(found);
    }
    // The order in the slots after the swap: C, T, A as first, second and third letters gives CAT.
    const std::string swapped =
        config.input.FirstLetter + config.input.ThirdLetter + config.input.SecondLetter;
    const bool target =
        std::any_of(record.LevelWords.begin(), record.LevelWords.end(),
                    [&swapped](const LevelWords& word) { return UpperCase(word.Word) == swapped; });
    if (!target && !InDictionary(swapped)) {
        return FailScene("TutorialManager", "ThirdLetter",
                         "the swap of the second and third letters spells " + Quoted(swapped) +
                             ", which is neither a target word of the tutorial nor in the "
                             "dictionary");
    }
    if (slots().size() < static_cast<std::size_t>(LevelRules::kTutorialSlots)) {
        return Fail(wordAreaFile, "WordAreaData", {Member("wordAreaGrid"), Member("WordAreaCards")},
                    "has " + std::to_string(slots().size()) +
                        " slots, and the tutorial places its letters in slots 0 to 2");
    }
    return true;
}

bool Rules::CheckDictionary() {
    std::string problem;
    // The problem text comes back without a file name, which is added below from the path kept in
    // the assets.
    if (!VocabularyController::CheckEntries(assets.dictionaryText, alphabet, problem)) {
        error = assets.dictionaryPath.string() + ": " + problem;
        return false;
    }
    return true;
}

}  // namespace

bool LevelRules::Check(const GameAssets& assets, const SceneConfig& config,
                       const std::filesystem::path& assetDir, std::string& error) {
    // Filled by position, so these values must stay in the order of the fields of Rules.
    Rules rules{assets,
                config,
                (assetDir / "levels.json").string(),
                (assetDir / "board.json").string(),
                (assetDir / "wordarea.json").string(),
                (assetDir / "scene.json").string(),
                SplitUtf8(config.data.alphabet),
                error};
    if (!rules.CheckDictionary() || !rules.CheckBoard())
        return false;
    for (std::size_t level = 0; level < assets.levels.size(); ++level) {
        if (!rules.CheckLevel(level))
            return false;
    }
    // On success no message from an earlier use of the string is left behind.
    error.clear();
    return true;
}

}  // namespace Zephyrtiles
