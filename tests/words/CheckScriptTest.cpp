#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/FileText.h"
#include "support/GameFixture.h"

namespace Zephyrtiles::Testing {
namespace {

using nlohmann::json;

class CheckScriptTest : public GameFixture {};

TEST_F(CheckScriptTest, AScriptWinsTheLevelByTapsAndChecks) {
    PlayLevel(1);
    const std::string script =
        ReadText(std::filesystem::path(ZEPHYRTILES_FIXTURE_DIR) / "scripts/check-words.txt");
    const std::vector<json> s = RunScript(script);
    ASSERT_EQ(s.size(), 3u);
    const json none = nullptr;
    auto found = [](const json& state) {
        std::string flags;
        for (const json& word : state["levelRecord"]["LevelWords"])
            flags += word["IsFind"].get<bool>() ? '1' : '0';
        return flags;
    };

    // DOG: paid at once (3 x 5), its three coins land within a second and credit the gold.
    EXPECT_EQ(s[0]["levelRecord"]["CompletedCount"], 3);
    EXPECT_EQ(found(s[0]), "10");
    EXPECT_EQ(s[0]["currency"], 515.0);
    EXPECT_EQ(s[0]["gold"], 100.0);
    EXPECT_EQ(s[0]["check"]["canPress"], true);
    EXPECT_EQ(s[0]["slots"][0]["letter"], none);
    EXPECT_EQ(s[0]["gameState"], "Start");
    EXPECT_EQ(s[1]["gold"], 115.0);
    EXPECT_EQ(s[1]["levelGold"], 15.0);

    // EMU completes the six letters: the finish event sets the game state.
    EXPECT_EQ(s[2]["levelRecord"]["CompletedCount"], 6);
    EXPECT_EQ(found(s[2]), "11");
    EXPECT_EQ(s[2]["currency"], 530.0);
    EXPECT_EQ(s[2]["gold"], 130.0);
    EXPECT_EQ(s[2]["levelGold"], 30.0);
    EXPECT_EQ(s[2]["gameState"], "Finish");
}

}  // namespace
}  // namespace Zephyrtiles::Testing
