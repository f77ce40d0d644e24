/*
 * Plays a level by scripted taps and checks the reported state after each stage, then follows the
 * same game through a new start and a restart in place. The first test is one chain: the new start
 * must match the script's last state, and the in-place restart works on what that start loaded.
 * Letters and SortedBoard reduce a report to what the checks compare. The second test covers the
 * errors of tap commands that cannot be carried out.
 */
#include <algorithm>
#include <string>

#include <gtest/gtest.h>

#include "board/LetterHandler.h"
#include "scenes/GameStateReport.h"
#include "support/FileText.h"
#include "support/GameFixture.h"
#include "words/WordAreaManager.h"
#include "words/WordHandler.h"

namespace Zephyrtiles::Testing {
namespace {

using nlohmann::json;

// Keeps one entry per slot, null where it is empty, so a comparison checks positions as well as
// letters.
json Letters(const json& state) {
    json letters = json::array();
    for (const json& slot : state["slots"]) letters.push_back(slot["letter"]);
    return letters;
}

// Sorting makes the result independent of which cell holds which letter, while a missing or
// doubled letter still shows.
std::string SortedBoard(const json& state) {
    std::string letters;
    for (const json& cell : state["board"]) {
        for (const json& letter : cell["letters"]) letters += letter.get<std::string>();
    }
    std::sort(letters.begin(), letters.end());
    return letters;
}

class PlayByTapsTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        // Level indices count from zero, so this is the second level.
        PlayLevel(1);
    }
};

TEST_F(PlayByTapsTest, AScriptTapsThroughTheMovesAndTheWordAreaSurvivesANewStart) {
    const std::string script =
        ReadText(std::filesystem::path(ZEPHYRTILES_FIXTURE_DIR) / "scripts/play-by-taps.txt");
    const std::vector<json> s = RunScript(script);
    // Must stop the test on a mismatch, since the checks below index up to s[6].
    ASSERT_EQ(s.size(), 7u);
    const json none = nullptr;

    EXPECT_EQ(s[0]["selection"], (json{{"letter", "E"}, {"where", "board"}, {"index", 0}}));
    EXPECT_EQ(Letters(s[1]), (json{"E", none, none, none, none}));
    EXPECT_EQ(s[1]["selection"], none);
    EXPECT_EQ(s[1]["board"][0]["letters"], json::array());
    EXPECT_EQ(Letters(s[2]), (json{"M", none, "E", none, none}));
    // The braces make a one-element array here, not a plain string, matching how a cell lists its
    // letters.
    EXPECT_EQ(s[2]["board"][2]["letters"], json{"U"});
    EXPECT_EQ(s[3]["board"][2]["letters"], json::array());
    // Measured against the state before, so the check does not depend on the pool's size.
    EXPECT_EQ(s[3]["poolIdle"], s[2]["poolIdle"].get<int>() + 1);
    EXPECT_EQ(s[3]["selection"], none);
    EXPECT_EQ(s[4]["board"][4]["IsLock"], false);
    EXPECT_EQ(s[4]["currency"], 450.0);
    EXPECT_EQ(s[5]["hammerActive"], true);
    // Switching the hammer on costs no use: 3 are left while it is active, and 2 only once it has
    // taken the E from slot 2.
    EXPECT_EQ(s[5]["hammer"]["left"], 3);
    EXPECT_EQ(s[6]["hammerActive"], false);
    EXPECT_EQ(Letters(s[6]), (json{"M", none, none, none, none}));
    EXPECT_EQ(s[6]["hammer"], (json{{"left", 2}, {"price", 200}}));
    EXPECT_EQ(s[6]["levelRecord"]["HammerCurrentUseCount"], 1);

    // A new start on the saved game: the same letters, each card standing at its slot.
    Restart();
    const json again = GameStateReport::Build();
    EXPECT_EQ(Letters(again), Letters(s[6]));
    EXPECT_EQ(again["hammer"]["left"], 2);
    EXPECT_EQ(again["currency"], 450.0);
    for (const WordHandler* slot : WordAreaManager::Instance->WordHandlers) {
        if (!slot->IsFull)
            continue;
        const LetterHandler* card = slot->CurrentLetterHandler;
        ASSERT_NE(card, nullptr) << "slot " << slot->Index;
        EXPECT_EQ(card->Letter, *slot->GetLetter());
        EXPECT_EQ(card->LastWordAreaIndex, slot->Index);
        // The positions are floats, so they may differ by a tiny distance.
        EXPECT_LT(glm::distance(card->transform()->position(), slot->LetterTransform->position()),
                  1e-4f);
    }

    // Restart in place: the scene stays, the level starts over, the currency is kept.
    const std::vector<json> r =
        RunScript("press RestartButton\npress ConfirmButton\nwait 1\nstate\n");
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r[0]["scene"], 1);
    EXPECT_EQ(Letters(r[0]), (json{none, none, none, none, none}));
    // The letters of DOG and EMU: the M from its slot and the hammered E are back on the board.
    EXPECT_EQ(SortedBoard(r[0]), "DEGMOU");
    EXPECT_EQ(r[0]["hammer"], (json{{"left", 3}, {"price", 200}}));
    EXPECT_EQ(r[0]["levelRecord"]["HammerCurrentUseCount"], 0);
    EXPECT_EQ(r[0]["currency"], 450.0);
}

TEST_F(PlayByTapsTest, TapCommandsNameWhatTheyCannotFind) {
    std::string errors;
    RunScript("wait 1\ntap-card Q\n", 2, &errors);
    EXPECT_NE(errors.find("script:2: tap-card: no touchable card shows 'Q'"), std::string::npos)
        << errors;
    // The five slots are numbered 0 to 4, so 5 is the first index past the end.
    RunScript("tap-slot 5\n", 2, &errors);
    EXPECT_NE(errors.find("tap-slot: no slot 5"), std::string::npos) << errors;
    RunScript("tap-slot one\n", 2, &errors);
    EXPECT_NE(errors.find("tap-slot: expected one slot index"), std::string::npos) << errors;
}

}  // namespace
}  // namespace Zephyrtiles::Testing
