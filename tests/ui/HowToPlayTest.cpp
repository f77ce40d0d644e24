// The rules page of the settings panel, by tap and by key.
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "input/InputFixture.h"
#include "ui/SettingsPanel.h"

namespace Zephyrtiles::Testing {
namespace {

class HowToPlayTest : public InputFixture {
protected:
    // The panels after a key, as a script presses it.
    nlohmann::json PanelsAfterKey(const std::string& name) {
        const std::vector<nlohmann::json> lines = RunScript("key " + name + "\nwait 0.4\nstate\n");
        return lines.empty() ? nlohmann::json() : lines.back()["panels"];
    }
};

TEST_F(HowToPlayTest, ThePageOpensAndClosesByTapAndByKey) {
    const std::string& rules = SettingsPanel::kHowToPlayText;
    EXPECT_EQ(std::count(rules.begin(), rules.end(), '\n'), 4) << "five lines";

    ASSERT_TRUE(Press(SettingsPanel::kGearButton));
    ASSERT_TRUE(Press(SettingsPanel::kHowToPlayButton));
    EXPECT_EQ(State()["panels"]["howToPlay"], true);
    ASSERT_TRUE(Press(SettingsPanel::kHowToPlayBackButton));
    EXPECT_EQ(State()["panels"]["howToPlay"], false);
    EXPECT_EQ(State()["panels"]["settings"], true) << "back to the settings";
    ASSERT_TRUE(Press(SettingsPanel::kCloseButton));

    // The digit after the last option's, then Escape back, and Escape again out.
    const std::string after = std::to_string(SettingsPanel::instance->options.size() + 1);
    EXPECT_EQ(PanelsAfterKey("0")["settings"], true);
    const nlohmann::json page = PanelsAfterKey(after);
    EXPECT_EQ(page["howToPlay"], true);
    EXPECT_EQ(page["settings"], true);
    const nlohmann::json back = PanelsAfterKey("Escape");
    EXPECT_EQ(back["howToPlay"], false);
    EXPECT_EQ(back["settings"], true);
    EXPECT_EQ(PanelsAfterKey("Escape")["settings"], false);

    // A settings panel opened again shows its options, not the page left open in it.
    SettingsPanel::instance->OpenHowToPlay();
    SettingsPanel::instance->Close();
    ASSERT_TRUE(Press(SettingsPanel::kGearButton));
    EXPECT_EQ(State()["panels"]["howToPlay"], false);
}

}  // namespace
}  // namespace Zephyrtiles::Testing
