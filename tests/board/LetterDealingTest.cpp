#include <fstream>
#include <map>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "board/BoardFixture.h"
#include "input/InputFixture.h"
#include "ui/CanvasController.h"

namespace Zephyrtiles::Testing {
namespace {

using nlohmann::json;
using Letters = std::vector<std::string>;

// One deal as the player sees it: the letter and the board cell it lands on.
struct Dealt {
    std::string letter;
    int cell;
    friend bool operator==(const Dealt&, const Dealt&) = default;
    friend void PrintTo(const Dealt& d, std::ostream* os) { *os << d.letter << "@" << d.cell; }
};

// The fixture's second level (slots 0 to 3 usable; open cells 0, 1, 2, 3, 5 and 6 at open
// positions 0 to 5), dealt through the deal button.
class DealingTest : public InputFixture {
protected:
    // Replays the second level with these target words and this dictionary.
    void Play(const Letters& words, const std::string& dictionary) {
        EditAsset("levels.json", [&](json& levels) {
            json list = json::array();
            for (const std::string& word : words) list.push_back({{"Word", word}});
            levels[1]["LevelDatas"]["LevelWords"] = list;
        });
        std::ofstream(EditableAssets() / "dictionary.txt", std::ios::binary) << dictionary;
        PlayLevel(1);
        Step(1.0f);
    }

    // Presses the deal button and waits for the card to land.
    Dealt Deal() {
        const json before = State()["board"];
        EXPECT_TRUE(TapObject("DealButton"));
        Step(0.7f);
        const json after = State()["board"];
        for (std::size_t i = 0; i < after.size(); ++i) {
            if (after[i]["letters"].size() == before[i]["letters"].size() + 1)
                return {after[i]["letters"].back().get<std::string>(), static_cast<int>(i)};
        }
        ADD_FAILURE() << "no card was dealt";
        return {"", -1};
    }

    static Letters Queue() { return State()["currentWord"].get<Letters>(); }
    static GridManager& Grid() { return *GridManager::Instance; }
};

struct SupplyCase {
    const char* name;
    Letters words;
    std::string dictionary;
    std::vector<std::string> taps;  // what the player puts into the word area first
    Letters queueAfterFirst;
    std::vector<Dealt> deals;
};

void PrintTo(const SupplyCase& c, std::ostream* os) {
    *os << c.name;
}

class SupplyTest : public DealingTest, public ::testing::WithParamInterface<SupplyCase> {};

TEST_P(SupplyTest, DealsTheMissingLettersOfAWordThatFitsTheWordArea) {
    const SupplyCase& c = GetParam();
    Play(c.words, c.dictionary);
    Taps(c.taps);
    std::vector<Dealt> deals{Deal()};
    EXPECT_EQ(Queue(), c.queueAfterFirst);
    while (deals.size() < c.deals.size()) deals.push_back(Deal());
    EXPECT_EQ(deals, c.deals);
}

// The words are dealt last first, one letter an open cell: the first board below is C A D O G
// on cells 0, 1, 2, 3 and 5 with cell 6 empty. Every word area here holds letters in slots 0
// and 1, taken from cells 0 and 1, which leaves those cells empty for the first deals.
INSTANTIATE_TEST_SUITE_P(Words, SupplyTest,
                         ::testing::Values(
                             // Once the queue runs empty, the word's letters stand on top and
                             // nothing new comes of it, so the first unfound word follows.
                             SupplyCase{"TheQueueGivesOneLetterADeal",
                                        {"DOG", "CA"},
                                        "CART\n",
                                        {"card C", "slot 0", "card A", "slot 1"},
                                        {"T"},
                                        {{"R", 0}, {"T", 1}, {"D", 6}}},
                             SupplyCase{"ALetterOnTopOfAnOpenCellIsNotDealtAgain",
                                        {"DOG", "CAT"},
                                        "CAT\n",
                                        {"card C", "slot 0", "card A", "slot 1"},
                                        {"O", "G"},
                                        {{"D", 0}, {"O", 1}, {"G", 2}}},
                             // No O is left on the board, so an O subtracted once would be dealt.
                             SupplyCase{"ARepeatedLetterIsSubtractedAsOftenAsItStands",
                                        {"DIG", "OO"},
                                        "MOON\n",
                                        {"card O", "slot 0", "card O", "slot 1"},
                                        {"N"},
                                        {{"M", 0}, {"N", 1}, {"D", 6}}},
                             SupplyCase{"AWordTooLongForTheUsableSlotsIsNotSupplied",
                                        {"DOG", "CA"},
                                        "CARTS\n",
                                        {"card C", "slot 0", "card A", "slot 1"},
                                        {"O", "G"},
                                        {{"D", 0}, {"O", 1}}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DealingTest, TheQueueOutlastsAnEmptiedAndRefilledWordArea) {
    Play({"DOG", "CA"}, "CART\n");
    Taps({"card C", "slot 0", "card A", "slot 1"});
    EXPECT_EQ(Deal(), (Dealt{"R", 0}));
    Taps({"slot 0", "object Bin", "slot 1", "object Bin"});
    Deal();  // a random letter: the empty word area leaves the queue alone
    EXPECT_EQ(Queue(), Letters{"T"});
    Taps({"card D", "slot 0"});
    EXPECT_EQ(Deal().letter, "T");
}

TEST_F(DealingTest, AnEmptyWordAreaStillQueuesTheFirstUnfoundWord) {
    ASSERT_EQ(Queue(), Letters{});
    Deal();
    EXPECT_EQ(Queue(), (Letters{"D", "O", "G"}));
}

struct CellCase {
    const char* name;
    int currentGridIndex;
    std::vector<std::string> taps;
    bool isGivenNecessaryLetter;
    int blockIndex;
    std::vector<int> cells;  // where the deals land, in board indices
};

void PrintTo(const CellCase& c, std::ostream* os) {
    *os << c.name;
}

class CellChoiceTest : public DealingTest, public ::testing::WithParamInterface<CellCase> {};

TEST_P(CellChoiceTest, TheCardGoesToTheFirstEmptyOpenCellElseToTheNextOne) {
    const CellCase& c = GetParam();
    Grid().currentGridIndex = c.currentGridIndex;
    Grid().isGivenNecessaryLetter = c.isGivenNecessaryLetter;
    Grid().blockIndex = c.blockIndex;
    Taps(c.taps);
    std::vector<int> cells;
    while (cells.size() < c.cells.size()) cells.push_back(Deal().cell);
    EXPECT_EQ(cells, c.cells);
}

// Every open cell starts with a card; open position 4 is cell 5, position 5 is cell 6.
INSTANTIATE_TEST_SUITE_P(
    Cells, CellChoiceTest,
    ::testing::Values(
        CellCase{"AfterTheLastOpenCellComesTheFirst", 5, {}, false, 0, {0, 1}},
        CellCase{"AFullBoardTakesTheNextOpenCell", 0, {}, false, 0, {1, 2}},
        CellCase{"EmptyCellsComeFirstWhateverTheIndex",
                 4,
                 {"card M", "slot 0", "card D", "slot 1"},
                 false,
                 0,
                 {1, 3, 5}},
        CellCase{"ThePassOverSkipsTheBlockedPosition", 1, {}, true, 2, {3, 5}},
        CellCase{"ThePassOverOfTheLastPositionWrapsToTheFirst", 4, {}, true, 5, {0}},
        CellCase{"ThePassOverIsOnlyForAnEmptyWordArea", 0, {"card U", "slot 0"}, true, 2, {2}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DealingTest, ACellBoughtOpenIsEmptySoItGetsTheNextDeal) {
    CanvasController::instance->StoreCurrency(50.0f);
    Do("object Lock");  // cell 4's
    ASSERT_EQ(State()["board"][4]["IsLock"], false);
    EXPECT_EQ(Deal().cell, 4);
}

// Straight through the board manager, many times: the deal button allows only a few a level.
class DealtLetterTest : public BoardFixture {
protected:
    void SetUp() override {
        BoardFixture::SetUp();
        PlayLevel(1);  // DOG and EMU, every open cell holding one card
    }
};

TEST_F(DealtLetterTest, AnEmptyWordAreaGetsAnyLetterOneTimeInFiveElseALetterOfTheUnfoundWords) {
    const std::string before = BoardLetters();
    constexpr int kDeals = 2600;
    for (int i = 0; i < kDeals; ++i) Grid().GenerateNewLetters(glm::vec3(0.0f));
    std::map<char, int> count;
    for (char letter : BoardLetters()) ++count[letter];
    for (char letter : before) --count[letter];

    // Each word letter: 4/5 x 1/6 + 1/5 x 1/26, about 367 of 2600; every other letter 1/130,
    // about 20. The bounds are four standard deviations wide.
    int others = 0;
    for (char letter = 'A'; letter <= 'Z'; ++letter) {
        if (std::string("DOGEMU").find(letter) != std::string::npos) {
            EXPECT_GE(count[letter], 296) << letter;
            EXPECT_LE(count[letter], 438) << letter;
        } else {
            EXPECT_GE(count[letter], 1) << letter << " never came";
            others += count[letter];
        }
    }
    EXPECT_GE(others, 326);
    EXPECT_LE(others, 474);
    EXPECT_EQ(count.size(), 26u) << "only the first 26 alphabet entries";
}

TEST_F(DealtLetterTest, TheCardStartsAtTheButtonShiftedEquallyOnEveryAxis) {
    const glm::vec3 button(-3.1f, 0.0f, -7.5f);
    // A full board: the deals go to open positions 1, 2 and 3, which are cells 1, 2 and 3.
    for (int cell = 1; cell <= 3; ++cell) {
        Grid().GenerateNewLetters(button);
        ASSERT_EQ(Grid().currentGridIndex, cell);
        const glm::vec3 shift = Cell(cell).WordCards.back()->transform()->position() - button;
        EXPECT_GE(shift.x, 0.0f);
        EXPECT_LE(shift.x, 0.5f);
        EXPECT_TRUE(Near(shift, glm::vec3(shift.x))) << "cell " << cell;
    }
}

}  // namespace
}  // namespace Zephyrtiles::Testing
