/*
 * Starts from the boot scene and drives the game with short text scripts, checking the JSON that
 * each `state` command yields and the messages a failing script leaves. The fixture's RunScript
 * hides the base one so that the errors always land in lastErrors.
 */
#include <gtest/gtest.h>

#include "support/GameFixture.h"

namespace Zephyrtiles::Testing {
namespace {

class HeadlessStateTest : public GameFixture {
protected:
    void SetUp() override { Open(SceneIndex::kBoot); }

    std::vector<nlohmann::json> RunScript(const std::string& script, int expectedStatus = 0) {
        return GameFixture::RunScript(script, expectedStatus, &lastErrors);
    }
    std::string lastErrors;
};

TEST_F(HeadlessStateTest, AStartedGameReportsTheGameSceneInPlayWithItsLevelRecord) {
    auto lines = RunScript("state\nwait 1\nstate\n");
    ASSERT_EQ(lines.size(), 2u);
    // Taken before any wait, so the boot scene is still up; one `wait 1` later the game scene is.
    EXPECT_EQ(lines[0]["scene"], 0);
    const nlohmann::json& state = lines[1];
    EXPECT_EQ(state["scene"], 1);
    EXPECT_EQ(state["gameState"], "Start");
    // Counted from zero, unlike LevelIndex and the texts below: 0 here goes with 1 there.
    EXPECT_EQ(state["Level"], 0);
    EXPECT_EQ(state["CurrentLevel"], 0);
    EXPECT_EQ(state["currency"], 500.0);
    EXPECT_EQ(state["levelRecord"]["LevelIndex"], 1);
    EXPECT_EQ(state["levelRecord"]["LevelWords"][0]["Word"], "CAT");
    EXPECT_EQ(state["texts"]["levelInfo"], "Level 1");
    EXPECT_EQ(state["texts"]["sliderLevelText"], "LEVEL 1");
    EXPECT_EQ(state["texts"]["currencyText"], "500");
    EXPECT_EQ(state["panels"]["game"], true);
    EXPECT_EQ(state["panels"]["win"], false);
}

TEST_F(HeadlessStateTest, ObjectCommandsNameWhatTheyCannotFind) {
    RunScript("wait 1\ntap-object Nowhere\n", 2);
    EXPECT_NE(lastErrors.find("script:2: tap-object: no active object named 'Nowhere'"),
              std::string::npos)
        << lastErrors;
    RunScript("press Canvas\n", 2);
    EXPECT_NE(lastErrors.find("press: no active canvas button named 'Canvas'"), std::string::npos)
        << lastErrors;
}

}  // namespace
}  // namespace Zephyrtiles::Testing
