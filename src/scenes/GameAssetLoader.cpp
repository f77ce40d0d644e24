/*
 * Reads the game's data files from a folder, checks them, and hands them over as one GameAssets,
 * or stops at the first fault with a message that names the file and the field. A JSON file goes
 * through Unpack, which turns a read result into a value or an error, and then through its own
 * FromJson function, which converts the value and checks records and limits. The Read functions
 * send text through the same converters, so text and files are held to the same rules. Load fills
 * a local GameAssets and moves it out only when everything has passed, so a failed load leaves the
 * caller's assets as they were.
 */
#include "scenes/GameAssetLoader.h"

#include <algorithm>
#include <cstdint>
#include <sstream>
#include <string_view>
#include <unordered_set>
#include <utility>

#include "data/RecordChecks.h"
#include "data/RecordJson.h"
#include "platform/storage/AtomicFile.h"
#include "platform/storage/JsonFile.h"
#include "scenes/AssetLimits.h"

namespace Zephyrtiles {

namespace {

using Step = JsonReadError::Step;

// One message in the form "<file>: <record>, field <field>: <what>".
struct AssetFile {
    std::string name;  // the path as given, e.g. "assets/board.json"
    std::string root;  // how the top value is named in messages

    // The result is false in every case, so that a check can report and leave in one statement:
    // `return file.Fail(...)`.
    bool Fail(const JsonReadError& error, std::string& message) const {
        message = name + ": " + error.Describe(root);
        return false;
    }

    // For faults found here and not by a reader: the path is given from the top value inwards, and
    // an empty path means the top value itself.
    bool Fail(std::vector<Step> path, std::string what, std::string& message) const {
        JsonReadError error;
        error.path = std::move(path);
        error.what = std::move(what);
        return Fail(error, message);
    }
};

// Short names for the two makers of path steps, so a path reads as {Member("dealingGrid"),
// Member("Row")}.
constexpr auto Member = &Step::Member;
constexpr auto Position = &Step::Position;

// Missing, unreadable and unparsable files each get their own message; value is the JSON.
bool Unpack(const std::string& name, Engine::JsonFile::ReadResult read, nlohmann::json& value,
            std::string& error) {
    switch (read.status) {
        case Engine::JsonFile::Status::Missing:
            error = name + ": cannot be opened: there is no such file";
            return false;
        case Engine::JsonFile::Status::Corrupt:
            // A file that could not be read brings a complete message of its own; a parse error
            // lacks the file's name, so it is put in front.
            error = read.unreadable ? read.error : name + ": not valid JSON: " + read.error;
            return false;
        case Engine::JsonFile::Status::Ok:
            break;
    }
    // Reached only with status Ok: on a failure `value` is left untouched.
    value = std::move(read.value);
    return true;
}

// A stream writes 0.5 as "0.5", where std::to_string would give "0.500000".
std::string Number(float value) {
    std::ostringstream text;
    text << value;
    return text.str();
}

// Written as "not more than 0" instead of "0 or less" so that a NaN fails too: every comparison
// with NaN is false, and `cellSize <= 0` would let it through.
bool CheckCellSize(const AssetFile& file, float cellSize, std::string& error) {
    if (!(cellSize > 0.0f)) {
        return file.Fail({Member("CellSize")}, "is " + Number(cellSize) + ", expected more than 0",
                         error);
    }
    return true;
}

// `levels` is complete only when this returns true. It is cleared once the array itself has
// passed, and after a bad level it still holds the ones before it.
bool LevelsFromJson(const std::string& name, const nlohmann::json& json,
                    std::vector<std::shared_ptr<LevelData>>& levels, std::string& error) {
    const AssetFile file{name, "levels"};
    if (!json.is_array()) {
        return file.Fail({}, "expected an array of levels", error);
    }
    if (json.empty()) {
        return file.Fail({}, "is empty, expected at least one level", error);
    }
    levels.clear();
    for (std::size_t i = 0; i < json.size(); ++i) {
        auto level = std::make_shared<LevelData>();
        JsonReadError readError;
        if (!FromJson(json[i], *level, readError)) {
            // The reader knows only the path inside one level; the index in front of it tells
            // which level is meant.
            readError.Prepend(Position(i));
            return file.Fail(readError, error);
        }
        if (!CheckLevelRecord(level->LevelDatas, readError)) {
            // Steps are added from the inside out, as each one goes to the front: first
            // LevelDatas, then the index, which reads as index, LevelDatas, field.
            readError.Prepend(Member("LevelDatas"));
            readError.Prepend(Position(i));
            return file.Fail(readError, error);
        }
        levels.push_back(std::move(level));
    }
    return true;
}

// The checks run from the general to the particular: the JSON's shape, the cell size, the grid's
// own rules, and last the upper limits. The first to fail gives the message, and `board` may be
// partly filled by then.
bool BoardFromJson(const std::string& name, const nlohmann::json& json, GridData& board,
                   std::string& error) {
    const AssetFile file{name, "GridData"};
    JsonReadError readError;
    if (!FromJson(json, board, readError)) {
        return file.Fail(readError, error);
    }
    if (!CheckCellSize(file, board.CellSize, error)) {
        return false;
    }
    if (!CheckDealingGrid(board.dealingGrid, readError)) {
        readError.Prepend(Member("dealingGrid"));
        return file.Fail(readError, error);
    }
    // The board makes Row x Column cells; more than the screen can show would only fill memory.
    const DealingGrid& grid = board.dealingGrid;
    if (grid.Row > AssetLimits::kMostBoardRows)
        return file.Fail({Member("dealingGrid"), Member("Row")},
                         "is " + std::to_string(grid.Row) + ", expected at most " +
                             std::to_string(AssetLimits::kMostBoardRows),
                         error);
    if (grid.Column > AssetLimits::kMostBoardColumns)
        return file.Fail({Member("dealingGrid"), Member("Column")},
                         "is " + std::to_string(grid.Column) + ", expected at most " +
                             std::to_string(AssetLimits::kMostBoardColumns),
                         error);
    for (std::size_t i = 0; i < grid.DealWordCards.size(); ++i) {
        // The limit holds for each stack by itself, not for the board's total. The cast below
        // keeps the comparison between unsigned values.
        const std::size_t stack = grid.DealWordCards[i].LinkedLetters.size();
        if (stack > static_cast<std::size_t>(AssetLimits::kMostStartingLetters))
            return file.Fail({Member("dealingGrid"), Member("DealWordCards"), Position(i),
                              Member("LinkedLetters")},
                             "holds " + std::to_string(stack) + " letters, expected at most " +
                                 std::to_string(AssetLimits::kMostStartingLetters),
                             error);
    }
    return true;
}

bool WordAreaFromJson(const std::string& name, const nlohmann::json& json, WordAreaData& wordArea,
                      std::string& error) {
    const AssetFile file{name, "WordAreaData"};
    JsonReadError readError;
    if (!FromJson(json, wordArea, readError)) {
        return file.Fail(readError, error);
    }
    if (!CheckCellSize(file, wordArea.CellSize, error)) {
        return false;
    }
    if (!CheckWordAreaGrid(wordArea.wordAreaGrid, readError)) {
        readError.Prepend(Member("wordAreaGrid"));
        return file.Fail(readError, error);
    }
    // The same limit bounds the length of a common word below, since a word is laid in the slots
    // one letter each.
    if (wordArea.wordAreaGrid.Column > AssetLimits::kMostSlots)
        return file.Fail({Member("wordAreaGrid"), Member("Column")},
                         "is " + std::to_string(wordArea.wordAreaGrid.Column) +
                             ", expected at most " + std::to_string(AssetLimits::kMostSlots) +
                             " slots",
                         error);
    return true;
}

// Only the outer shape is checked: the fields are passed on as they are, and whoever reads them
// has to deal with a missing or wrong one.
bool SceneValuesFromJson(const std::string& name, const nlohmann::json& json,
                         nlohmann::json& values, std::string& error) {
    const AssetFile file{name, "scene values"};
    if (!json.is_object()) {
        return file.Fail({}, "expected an object", error);
    }
    values = json;
    return true;
}

// One asset file read from the folder, or from its text, and checked by fromJson.
template <typename Out, typename FromJson>
bool LoadFile(const std::filesystem::path& path, FromJson fromJson, Out& out, std::string& error) {
    nlohmann::json json;
    // The && matters: the converter runs only after Unpack has filled `json`, and otherwise
    // Unpack's message stands. The path serves as the file's name in both.
    return Unpack(path.string(), Engine::JsonFile::Read(path), json, error) &&
           fromJson(path.string(), json, out, error);
}

template <typename Out, typename FromJson>
bool LoadText(const std::string& name, const std::string& text, FromJson fromJson, Out& out,
              std::string& error) {
    // The same two steps as LoadFile without the disk; `name` is used only in messages and need
    // not exist as a file.
    nlohmann::json json;
    return Unpack(name, Engine::JsonFile::Parse(text), json, error) &&
           fromJson(name, json, out, error);
}

// The font is read later, by the text renderer, and the dictionary text is kept for the game
// scene; a file that is missing or cannot be read would leave the game without text or without
// words, so it stops the start here.
// Only the first `most` bytes are read (the font: its tag).
bool CheckReadable(const std::filesystem::path& path, const char* what, std::string& text,
                   std::string& error, std::size_t most = std::string::npos) {
    std::error_code ec;
    // The form with an error code does not throw. If the path cannot be examined at all it answers
    // false, so that case is reported as missing too.
    if (!std::filesystem::exists(path, ec)) {
        error = path.string() + ": is missing (the " + what + ")";
        return false;
    }
    if (Engine::FileResult read = Engine::AtomicFile::ReadStart(path, most, text); !read) {
        error = read.error + " (the " + what + ")";
        return false;
    }
    // An empty file opens and reads without an error, so it needs a test of its own.
    if (text.empty()) {
        error = path.string() + ": is empty (the " + what + ")";
        return false;
    }
    return true;
}

// TrueType, OpenType and font collections open with one of these four tags.
bool CheckFont(const std::filesystem::path& path, std::string& error) {
    std::string text;
    if (!CheckReadable(path, "font", text, error, 4))
        return false;
    // A file shorter than four bytes gives a shorter tag, which matches none of the four and is
    // refused below.
    const std::string tag = text.substr(0, 4);
    // The first tag begins with a zero byte, so its length is given: without the 4 the string
    // would end before its first character and come out empty.
    if (tag != std::string("\0\1\0\0", 4) && tag != "OTTO" && tag != "true" && tag != "ttcf") {
        error = path.string() + ": is not a TrueType or OpenType font";
        return false;
    }
    return true;
}

// The words of the level generator: a bad line names the file, the line and the word.
bool CommonWordsFromText(const std::string& name, const std::string& text,
                         std::vector<std::string>& words, std::string& error) {
    // Sized for a word a line at once: the list has thousands, read at every start.
    const auto lines = static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')) + 1;
    // Collected apart from `words`, which is replaced only at the end, so a bad line leaves the
    // caller's list as it was.
    std::vector<std::string> read;
    read.reserve(lines);
    // Holds views into `text`, not copies, which saves a string for each word; `text` must
    // therefore stay unchanged until the loop is done.
    std::unordered_set<std::string_view> seen;
    seen.reserve(lines);
    std::size_t line = 0;
    // "CAT\nDOG\n" has 8 characters: the lines start at 0 and 4, then start becomes 8 and the loop
    // ends, so a final line break makes no empty word. Without it, find returns npos, min cuts
    // that to 7, and DOG is still read. A blank line in between does count as a word, and fails on
    // its length.
    for (std::size_t start = 0; start < text.size();) {
        ++line;
        std::size_t end = std::min(text.find('\n', start), text.size());
        std::string_view word(text.data() + start, end - start);
        start = end + 1;
        // Lines that end in CR LF leave the CR on the word; it is dropped before the checks, or
        // every such word would fail as not A to Z.
        if (!word.empty() && word.back() == '\r')
            word.remove_suffix(1);
        // Captures by reference, so the message shows the current line number and the word as it
        // is after the CR has been dropped.
        const auto fail = [&](const std::string& what) {
            error = name + ": line " + std::to_string(line) + ", field word: is \"" +
                    std::string(word) + "\", " + what;
            return false;
        };
        if (word.size() < 3 || word.size() > static_cast<std::size_t>(AssetLimits::kMostSlots))
            return fail("expected 3 to " + std::to_string(AssetLimits::kMostSlots) + " letters");
        // Compares with the letters themselves and not with isupper, whose answer depends on the
        // locale.
        if (!std::all_of(word.begin(), word.end(), [](char c) { return c >= 'A' && c <= 'Z'; }))
            return fail("expected upper-case letters A to Z only");
        // insert reports false in `second` when the word is already there. This comes after the
        // other checks, so only valid words enter the set.
        if (!seen.insert(word).second)
            return fail("expected each word once (it is on an earlier line too)");
        read.emplace_back(word);
    }
    // Each line either adds a word or fails, so this is reached only with a text of no characters.
    // Load has refused an empty file before this; ReadCommonWords relies on the test here.
    if (read.empty()) {
        error = name + ": is empty, expected a word a line";
        return false;
    }
    words = std::move(read);
    return true;
}

}  // namespace

bool GameAssetLoader::Load(const std::filesystem::path& assetDir, GameAssets& assets,
                           std::string& error) {
    GameAssets loaded;
    // Both records have to exist before the chain below, which passes them dereferenced for the
    // converters to fill.
    loaded.gridData = std::make_shared<GridData>();
    loaded.wordAreaData = std::make_shared<WordAreaData>();
    // The || chain stops at the first file that fails, so `error` holds that file's message and
    // the later files are not read.
    if (!LoadFile(assetDir / "levels.json", LevelsFromJson, loaded.levels, error) ||
        !LoadFile(assetDir / "board.json", BoardFromJson, *loaded.gridData, error) ||
        !LoadFile(assetDir / "wordarea.json", WordAreaFromJson, *loaded.wordAreaData, error) ||
        !LoadFile(assetDir / "scene.json", SceneValuesFromJson, loaded.sceneValues, error)) {
        return false;
    }
    // The records as the files gave them, kept beside the shared ones: those can be changed
    // through their pointers during play, and these still hold the authored values. Taken only
    // after all four files have passed.
    for (const auto& level : loaded.levels) loaded.authoredLevels.push_back(level->LevelDatas);
    loaded.authoredDealingGrid = loaded.gridData->dealingGrid;
    loaded.authoredWordAreaGrid = loaded.wordAreaData->wordAreaGrid;
    loaded.fontPath = assetDir / "fonts" / "DejaVuSans-Bold.ttf";
    loaded.dictionaryPath = assetDir / "dictionary.txt";
    if (!CheckFont(loaded.fontPath, error) ||
        !CheckReadable(loaded.dictionaryPath, "dictionary", loaded.dictionaryText, error)) {
        return false;
    }
    // Only where it is: it is read on the first word looked up, not here.
    loaded.definitions = std::make_shared<WordDefinitions>(assetDir / WordDefinitions::kFileName);
    // The raw text is needed only for this step: the words are copied out of it as strings of
    // their own, so it can go when Load returns.
    loaded.commonWordsPath = assetDir / "common_words.txt";
    std::string commonWords;
    if (!CheckReadable(loaded.commonWordsPath, "common words", commonWords, error) ||
        !CommonWordsFromText(loaded.commonWordsPath.string(), commonWords, loaded.commonWords,
                             error)) {
        return false;
    }
    // Clears what an earlier failed call may have left, so that an empty `error` goes with a true
    // result.
    error.clear();
    assets = std::move(loaded);
    return true;
}

// Unlike Load, this and the three functions after it let the converter write straight into the
// caller's object, so after a false result its contents are not to be used.
bool GameAssetLoader::ReadLevels(const std::string& name, const std::string& text,
                                 std::vector<std::shared_ptr<LevelData>>& levels,
                                 std::string& error) {
    return LoadText(name, text, LevelsFromJson, levels, error);
}

bool GameAssetLoader::ReadBoard(const std::string& name, const std::string& text, GridData& board,
                                std::string& error) {
    return LoadText(name, text, BoardFromJson, board, error);
}

bool GameAssetLoader::ReadWordArea(const std::string& name, const std::string& text,
                                   WordAreaData& wordArea, std::string& error) {
    return LoadText(name, text, WordAreaFromJson, wordArea, error);
}

// `values` is assigned only after the text has proved to be a JSON object, so here a failure
// leaves it unchanged.
bool GameAssetLoader::ReadSceneValues(const std::string& name, const std::string& text,
                                      nlohmann::json& values, std::string& error) {
    return LoadText(name, text, SceneValuesFromJson, values, error);
}

// Plain text, not JSON, so it skips Unpack and goes to the line parser directly; `words` is
// replaced only if every line passes.
bool GameAssetLoader::ReadCommonWords(const std::string& name, const std::string& text,
                                      std::vector<std::string>& words, std::string& error) {
    return CommonWordsFromText(name, text, words, error);
}

}  // namespace Zephyrtiles
