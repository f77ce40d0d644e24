#include <cctype>
#include <cstddef>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "platform/scene/World.h"
#include "support/FileText.h"
#include "support/GameFixture.h"
#include "words/VocabularyController.h"

namespace Zephyrtiles::Testing {
namespace {

namespace fs = std::filesystem;
using Entries = std::vector<std::string>;

Entries ListOf(const Zephyrtiles::Dictionary& dictionary) {
    Entries entries;
    for (std::size_t i = 0; i < dictionary.size(); ++i) entries.emplace_back(dictionary[i]);
    return entries;
}

// A controller created, as the scene creates it, with `text` as its dictionary.
class Dictionary {
public:
    explicit Dictionary(const std::string& text) {
        _world.BeginBuild();
        _controller =
            _world.CreateObject("VocabularyController")->AddComponent<VocabularyController>();
        _controller->Words = text;
        _world.EndBuild();
    }
    VocabularyController& operator*() const { return *_controller; }
    VocabularyController* operator->() const { return _controller; }

private:
    Engine::World _world;
    VocabularyController* _controller = nullptr;
};

TEST(VocabularyControllerTest, TextIsCutAtEveryLineFeedAndCarriageReturnWithNothingTrimmed) {
    struct Case {
        const char* name;
        std::string text;
        Entries entries;
    };
    const std::vector<Case> cases = {
        {"LF", "CAT\nDOG", {"CAT", "DOG"}},
        {"CR", "CAT\rDOG", {"CAT", "DOG"}},
        {"CR LF leaves an empty entry", "CAT\r\nDOG", {"CAT", "", "DOG"}},
        {"LF CR too", "CAT\n\rDOG", {"CAT", "", "DOG"}},
        {"a trailing space stays", "CAT \n DOG", {"CAT ", " DOG"}},
        {"a final line end gives an empty last entry", "CAT\nDOG\n", {"CAT", "DOG", ""}},
        {"duplicates and case stay, in file order", "DOG\ncat\nDOG", {"DOG", "cat", "DOG"}},
        {"no line end", "CAT", {"CAT"}},
        {"only a line end", "\n", {"", ""}},
    };
    for (const Case& c : cases) {
        Dictionary dictionary(c.text);
        EXPECT_EQ(ListOf(dictionary->Entries()), c.entries) << c.name;
        EXPECT_EQ(VocabularyController::Instance, &*dictionary) << c.name;
    }
}

TEST(VocabularyControllerTest, OneTextIsBuiltOnceAndAnotherTextAgain) {
    const std::shared_ptr<const Zephyrtiles::Dictionary> first =
        Zephyrtiles::Dictionary::Shared("CAT\nDOG");
    EXPECT_EQ(Zephyrtiles::Dictionary::Shared("CAT\nDOG"), first);
    const std::shared_ptr<const Zephyrtiles::Dictionary> other =
        Zephyrtiles::Dictionary::Shared("CAT\nDOGS");
    EXPECT_NE(other, first);
    EXPECT_EQ(ListOf(*other), (Entries{"CAT", "DOGS"}));
    EXPECT_EQ(ListOf(*first), (Entries{"CAT", "DOG"})) << "a holder keeps the old one whole";
}

TEST(VocabularyControllerTest, DictionarySearchComparesEntriesExactly) {
    // The CR LF and the final LF leave empty entries, so the empty word is found; without them
    // it is not.
    struct Case {
        std::string text;
        std::string word;
        bool found;
    };
    const std::string text = "CAT \r\nDOG\nÜBER\n";
    const std::string longEntries = std::string(40, 'A') + "\n" + std::string(31, 'B') + "\nC\n" +
                                    std::string(300, 'D') + "\n" + std::string(255, 'E') + "\nF";
    const std::vector<Case> cases = {
        {text, "CAT", false},
        {text, "CAT ", true},
        {text, "DOG", true},
        {text, "dog", false},
        {text, "ÜBER", true},
        {text, "üBER", false},
        {text, "DO", false},
        {text, "DOGS", false},
        {text, "", true},
        {"CAT", "", false},
        // Entries share one text: a word never runs on across a line end or past the text.
        {text, "DOG\nÜBER", false},
        {text, "CAT \r", false},
        {text, "ÜBER\n", false},
        {longEntries, std::string(40, 'A'), true},
        {longEntries, std::string(39, 'A'), false},
        {longEntries, std::string(31, 'B'), true},
        {longEntries, std::string(31, 'B') + "\nC", false},
        {longEntries, std::string(30, 'B'), false},
        // Entries of 255 bytes and more are told apart by their text alone.
        {longEntries, std::string(300, 'D'), true},
        {longEntries, std::string(299, 'D'), false},
        {longEntries, std::string(255, 'E'), true},
        {longEntries, std::string(255, 'E') + "\nF", false},
        {longEntries, std::string(256, 'E'), false},
    };
    for (const Case& c : cases) {
        Dictionary dictionary(c.text);
        EXPECT_EQ(dictionary->SearchWithForeach(c.word), c.found) << '"' << c.word << '"';
        EXPECT_EQ(dictionary->SearchByScan(c.word), c.found) << '"' << c.word << "\" by scan";
    }
}

// Words of up to twelve letters A to Z are looked up by their letters' low five bits: a byte
// that shares those bits with a letter, or has none of A to Z's, is never taken for one.
TEST(VocabularyControllerTest, DictionarySearchTellsLettersFromBytesSharingTheirLowBits) {
    const std::string text =
        std::string("I\nAX\nCAT\nCA[\nA@\nN\0W\nABCDEFGHIJKL\nABCDEFGHIJKLM\n", 47);
    const std::vector<std::pair<std::string, bool>> cases = {
        {"I", true},
        {"X", false},
        {"AX", true},
        {"AXE", false},
        {"CAT", true},
        {"cat", false},
        {"CA\x94", false},  // the low bits of T under other top bits
        {"CA\xD4", false},
        {"\x03"
         "AT",
         false},
        {"CA[", true},  // low bits past Z
        {"CA{", false},
        {"A@", true},  // low bits of no letter
        {"A`", false},
        {std::string("N\0W", 3), true},
        {"NW", false},
        {std::string("N\0", 2), false},
        {"ABCDEFGHIJKL", true},
        {"ABCDEFGHIJK", false},
        {"ABCDEFGHIJKZ", false},
        {"ABCDEFGHXJKL", false},
        {"ABCDEFGHIJKLM", true},
        {"BCDEFGHIJKLM", false},
        {"ABCDEFGHIJKLMN", false},
    };
    Dictionary dictionary(text);
    for (const auto& [word, found] : cases) {
        EXPECT_EQ(dictionary->SearchWithForeach(word), found) << '"' << word << '"';
        EXPECT_EQ(dictionary->SearchByScan(word), found) << '"' << word << "\" by scan";
    }
}

TEST(VocabularyControllerTest, TargetLookupIgnoresCaseAndReportsFoundWordsToo) {
    Dictionary dictionary("CAT\n");
    EXPECT_EQ(dictionary->FindTheWordFromLevelWords("CAT"), -1) << "no level loaded yet";

    dictionary->LoadLevelWords({{"Sun", false}, {"SUN", false}, {"CAT", true}});
    EXPECT_EQ(dictionary->LevelWordsArray, (Entries{"Sun", "SUN", "CAT"}));
    const std::vector<std::pair<std::string, int>> cases = {
        {"sun", 0}, {"SUN", 0}, {"cat", 2}, {"CAT", 2}, {"DOG", -1}, {"SU", -1}, {"", -1},
    };
    for (const auto& [word, index] : cases)
        EXPECT_EQ(dictionary->FindTheWordFromLevelWords(word), index) << word;

    dictionary->LoadLevelWords({{"DOG", false}});
    EXPECT_EQ(dictionary->FindTheWordFromLevelWords("sun"), -1) << "the old words are gone";
    EXPECT_EQ(dictionary->FindTheWordFromLevelWords("dog"), 0);
}

TEST(VocabularyControllerTest, FindAllWordsKeepsEntriesHoldingEveryLetterUpToTheSize) {
    // Dictionary order, a duplicate, an empty entry, a lower-case and a space-padded entry, and
    // a word whose first letter takes two bytes.
    Dictionary dictionary("BAT\nTAB\nAB\nBE\nCAB \nBAT\n\nbat\nABBA\nÜBER\nBÄR\nTABS\n");
    struct Case {
        std::string letters;
        int wordSize;
        Entries words;
    };
    const std::vector<Case> cases = {
        {"AAB", 3, {"BAT", "TAB", "AB", "BAT"}},
        {"AB", 4, {"BAT", "TAB", "AB", "CAB ", "BAT", "ABBA", "TABS"}},
        {"BA", 2, {"AB"}},
        {"T", 3, {"BAT", "TAB", "BAT"}},
        {"a", 3, {"bat"}},
        {"Ü", 4, {"ÜBER"}},  // four characters in five bytes
        {"Ü", 3, {}},
        {"B", 3, {"BAT", "TAB", "AB", "BE", "BAT", "BÄR"}},
        {"Ä", 8, {"BÄR"}},
        {"Z", 8, {}},
        {"", 8, {}},
        {"A", 0, {}},
        {"A", -1, {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(dictionary->FindAllWords(c.letters, c.wordSize), c.words)
            << c.letters << " at most " << c.wordSize;
        EXPECT_EQ(dictionary->FindAllWordsByScan(c.letters, c.wordSize), c.words)
            << c.letters << " at most " << c.wordSize << " by scan";
    }
}

// Multi-byte letters are matched as whole characters: the bytes of one are never found inside
// another, nor a lone continuation byte inside a letter.
TEST(VocabularyControllerTest, FindAllWordsMatchesWholeCharactersOnly) {
    // "Ā" is C4 80, "Ѐ" D0 80: they share their last byte. C4 80 80 is one malformed character.
    Dictionary dictionary("\xC4\x80X\n\xD0\x80X\n\x80X\n\xC4\x80\x80Y\n");
    EXPECT_EQ(dictionary->FindAllWords("\xC4\x80", 8), (Entries{"\xC4\x80X"}));
    EXPECT_EQ(dictionary->FindAllWords("\x80", 8), (Entries{"\x80X"}));
    EXPECT_EQ(dictionary->FindAllWords("\xD0\x80X", 2), (Entries{"\xD0\x80X"}));
}

// The indexed answers against the scans on the dictionary the game ships.
class ShippedDictionaryTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        _dictionary = new Dictionary(ReadText(fs::path(ZEPHYRTILES_ASSET_DIR) / "dictionary.txt"));
    }
    static void TearDownTestSuite() {
        delete _dictionary;
        _dictionary = nullptr;
    }
    static VocabularyController& Shipped() { return **_dictionary; }

private:
    static inline Dictionary* _dictionary = nullptr;
};

TEST_F(ShippedDictionaryTest, SearchFindsEveryEntryAndAgreesWithTheScanOnNearMisses) {
    const Entries entries = ListOf(Shipped().Entries());
    ASSERT_GT(entries.size(), 1000u);
    // An entry is what the scan finds by definition; scanning for each would only repeat that.
    for (const std::string& entry : entries)
        EXPECT_TRUE(Shipped().SearchWithForeach(entry)) << entry;
    // Words one edit away from an entry, some of them entries themselves, and its lower case.
    for (std::size_t i = 0; i < entries.size(); i += 101) {
        const std::string& entry = entries[i];
        if (entry.empty())
            continue;
        std::string lower = entry;
        for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        const std::string reversed(entry.rbegin(), entry.rend());
        for (const std::string& word : {entry + "S", entry + " ", entry.substr(0, entry.size() - 1),
                                        entry.substr(1), reversed, lower}) {
            EXPECT_EQ(Shipped().SearchWithForeach(word), Shipped().SearchByScan(word)) << word;
        }
    }
    for (const char* word : {"", "cat", "QZXJ", "CATSCATSCATS", "É"})
        EXPECT_EQ(Shipped().SearchWithForeach(word), Shipped().SearchByScan(word)) << word;
}

TEST_F(ShippedDictionaryTest, FindAllWordsEqualsTheScanForEveryLetterSet) {
    const std::vector<std::string> letterSets = {
        "A",     "E",       "S",  "Q",   "Z",   "AB",   "BA",   "ER",
        "QU",    "ZZ",      "JX", "AAB", "ING", "CART", "STRE", "EEEE",
        "AEIOU", "ABCDEFG", "a",  "Ée",  "É",   "AÉ",   "A B",  "ZYXWVUTSRQ"};
    std::size_t nonEmpty = 0;
    for (const std::string& letters : letterSets) {
        for (int wordSize : {-1, 0, 3, 4, 5, 7, 8, 100}) {
            const Entries indexed = Shipped().FindAllWords(letters, wordSize);
            EXPECT_EQ(indexed, Shipped().FindAllWordsByScan(letters, wordSize))
                << letters << " at most " << wordSize;
            nonEmpty += indexed.empty() ? 0 : 1;
            // Picking one of them by its index, without the list, gives the same word; the
            // first, the middle and the last stand for every index.
            for (const int share : {0, 1, 2}) {
                int counted = -1;
                const std::optional<std::string_view> picked =
                    Shipped().PickOneOfAllWords(letters, wordSize, [&](int count) {
                        counted = count;
                        return share == 0 ? 0 : share == 1 ? count / 2 : count - 1;
                    });
                if (indexed.empty()) {
                    EXPECT_FALSE(picked.has_value()) << letters;
                    continue;
                }
                ASSERT_TRUE(picked.has_value()) << letters;
                EXPECT_EQ(counted, static_cast<int>(indexed.size())) << letters;
                const std::size_t at = share == 0   ? 0
                                       : share == 1 ? indexed.size() / 2
                                                    : indexed.size() - 1;
                EXPECT_EQ(*picked, indexed[at]) << letters << " at most " << wordSize;
            }
        }
    }
    EXPECT_GT(nonEmpty, 40u) << "the table should mostly find words";
}

TEST_F(ShippedDictionaryTest, PickingEveryIndexOfOneLetterGivesTheWordAtThatIndex) {
    // One letter is answered from per-block count tables: every index, across every block
    // boundary, has to land on the same word as the list.
    for (const std::string letters : {"E", "Q", "a"}) {
        for (int wordSize : {0, 3, 5, 100}) {
            const Entries listed = Shipped().FindAllWords(letters, wordSize);
            for (std::size_t at = 0; at < listed.size(); ++at) {
                const std::optional<std::string_view> picked = Shipped().PickOneOfAllWords(
                    letters, wordSize, [&](int) { return static_cast<int>(at); });
                ASSERT_TRUE(picked.has_value()) << letters << " at " << at;
                ASSERT_EQ(*picked, listed[at]) << letters << " at most " << wordSize;
            }
        }
    }
}

class VocabularyInGameTest : public GameFixture {};

TEST_F(VocabularyInGameTest, TheSceneLoadsTheDictionaryFileAndEachLevelsTargetWords) {
    VocabularyController* controller = VocabularyController::Instance;
    ASSERT_NE(controller, nullptr);
    EXPECT_EQ(ListOf(controller->Entries()),
              VocabularyController::CutEntries(ReadText(FixtureAssetDir() / "dictionary.txt")));
    EXPECT_EQ(controller->LevelWordsArray, (Entries{"CAT"}));
    const Zephyrtiles::Dictionary* built = &controller->Entries();

    PlayLevel(2);
    EXPECT_EQ(&VocabularyController::Instance->Entries(), built) << "built once, not per level";
    EXPECT_EQ(VocabularyController::Instance->LevelWordsArray, (Entries{"SUN", "MOON"}));
    EXPECT_EQ(VocabularyController::Instance->FindTheWordFromLevelWords("moon"), 1);
}

}  // namespace
}  // namespace Zephyrtiles::Testing
