/*
 * Checks the JSON state report against a board whose stacks, locks and pool counts are known.
 */
#include <gtest/gtest.h>

#include "board/BoardFixture.h"
#include "scenes/GameStateReport.h"

namespace Zephyrtiles::Testing {
namespace {

class BoardStateReportTest : public BoardFixture {};

TEST_F(BoardStateReportTest, TheStateLineShowsEveryCellAndThePool) {
    // S lands on the dealt C, so cell 0 lists both letters, bottom first, and only S as touchable.
    Cell(0).SetNewLetter(Pool().GetLetter(), "S");
    nlohmann::json state = GameStateReport::Build();
    ASSERT_EQ(state["board"].size(), 9u);
    EXPECT_EQ(state["board"][0], nlohmann::json::parse(R"({"Index": 0, "IsActive": true,
        "IsLock": false, "LockCoinAmount": 0, "letters": ["C", "S"], "touchable": "S"})"));
    EXPECT_EQ(state["board"][2]["letters"], nlohmann::json::array({"T"}));
    EXPECT_EQ(state["board"][3]["letters"], nlohmann::json::array());
    EXPECT_EQ(state["board"][3]["touchable"], nullptr);
    EXPECT_EQ(state["board"][4], nlohmann::json::parse(R"({"Index": 4, "IsActive": true,
        "IsLock": true, "LockCoinAmount": 50, "letters": [], "touchable": null})"));
    EXPECT_EQ(state["board"][7]["IsActive"], false);
    // The deal of CAT took three of the 30 cards and S took a fourth: 30 - 4 = 26.
    EXPECT_EQ(state["poolIdle"], 26);
    EXPECT_EQ(state["poolCreated"], 30);
}

}  // namespace
}  // namespace Zephyrtiles::Testing
