// The hint on how the deal helps: said the first time the player is stuck, and never again.
#include <string>

#include <gtest/gtest.h>

#include "platform/storage/PlayerPrefs.h"
#include "scenes/GameStateReport.h"
#include "solver/SolverFixture.h"
#include "support/FileText.h"
#include "ui/DealHint.h"

namespace Zephyrtiles::Testing {
namespace {

class DealHintTest : public SolverFixture {
protected:
    static nlohmann::json Notice() { return GameStateReport::Build()["notice"]; }
};

TEST_F(DealHintTest, AStuckBoardGetsTheHintOnceAndABoardWithAWordNone) {
    struct Case {
        const char* what;
        Stacks stacks;
        bool hint;
    };
    for (const Case& c : {Case{"a word on the top cards", {{"C"}, {"A"}, {"T"}}, false},
                          Case{"no word on the top cards", {{"Q"}, {"X"}, {"Z"}}, true}}) {
        SCOPED_TRACE(c.what);
        StartWith({"CAT"}, c.stacks);
        Step(2.0f);
        EXPECT_EQ(Notice(), c.hint ? nlohmann::json(DealHint::kText) : nlohmann::json(nullptr));
        // Kept with the save set at once, so that a kill does not bring it back.
        EXPECT_EQ(ReadText(dataDir() / "prefs.json").find(DealHint::kShownKey) != std::string::npos,
                  c.hint);
    }
    Restart();
    Step(3.0f);
    EXPECT_EQ(Notice(), nullptr) << "still stuck after a relaunch, but told already";
}

// A preference store from before the hint has no key for it: the hint is still to come.
TEST_F(DealHintTest, AnOldPreferenceStoreReadsAsNotYetShown) {
    StartWith({"CAT"}, {{"Q"}, {"X"}, {"Z"}});
    Close();
    WriteText(dataDir() / "prefs.json",
              R"({"ints": {"TutorialDone": 1, "level": 1, "currentLevel": 1}, "floats": {}})");
    Open();
    Step(3.0f);
    EXPECT_EQ(Notice(), DealHint::kText);
}

}  // namespace
}  // namespace Zephyrtiles::Testing
