#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "board/GridLockHandler.h"
#include "core/PlayerProgress.h"
#include "input/HammerController.h"
#include "input/InputFixture.h"
#include "input/KeyboardController.h"
#include "input/TutorialManager.h"
#include "platform/input/KeyCode.h"
#include "ui/CanvasController.h"
#include "words/WordHandler.h"

namespace Zephyrtiles::Testing {
namespace {

using nlohmann::json;

// What a key can change, in one line: the selection, the first four slots, the hammer mode with
// its uses left, and the deals left. "sel=E@board slots=E--- hammer=off/3 deal=10".
std::string Summary(const json& state) {
    std::string selection = "none";
    if (const json& s = state["selection"]; !s.is_null()) {
        selection = s["letter"].get<std::string>() + "@" + s["where"].get<std::string>();
        if (s["where"] == "slot")
            selection += std::to_string(s["index"].get<int>());
    }
    std::string slots;
    for (int i = 0; i < 4; ++i) {
        const json& letter = state["slots"][static_cast<std::size_t>(i)]["letter"];
        slots += letter.is_null() ? "-" : letter.get<std::string>();
    }
    return "sel=" + selection + " slots=" + slots +
           " hammer=" + (state["hammerActive"].get<bool>() ? "on/" : "off/") +
           std::to_string(state["hammer"]["left"].get<int>()) +
           " deal=" + std::to_string(state["deal"]["left"].get<int>());
}

template <typename Fixture>
class WithKeys : public Fixture {
protected:
    // Presses the key as a script does, lets what it moved land, and returns the state.
    json Key(const std::string& name) {
        const std::vector<json> lines = this->RunScript("key " + name + "\nwait 0.4\nstate\n");
        return lines.empty() ? json() : lines.back();
    }
    static json State() { return GameStateReport::Build(); }
};

using KeyboardTest = WithKeys<InputFixture>;

// One game on the fixture's second level (E, M, U, D, O, G on the board), a key at a time, each
// checked against the state it leaves. Each key acts as a tap on its object would.
TEST_F(KeyboardTest, EachKeyActsAsATapOnItsObject) {
    const struct {
        const char* key;
        const char* after;
        char offBoard = 0;  // a letter the key took off the board
    } rows[] = {
        {"e", "sel=E@board slots=---- hammer=off/3 deal=10"},
        {"1", "sel=none slots=E--- hammer=off/3 deal=10"},  // into slot 0
        {"m", "sel=M@board slots=E--- hammer=off/3 deal=10"},
        {"Backspace", "sel=none slots=E--- hammer=off/3 deal=10", 'M'},  // binned
        {"u", "sel=U@board slots=E--- hammer=off/3 deal=10"},
        {"1", "sel=U@board slots=E--- hammer=off/3 deal=10"},  // slot 0 is full
        {"2", "sel=none slots=EU-- hammer=off/3 deal=10"},
        {"1", "sel=E@slot0 slots=EU-- hammer=off/3 deal=10"},  // the card in slot 0
        {"2", "sel=none slots=UE-- hammer=off/3 deal=10"},     // swapped with slot 1's
        {"1", "sel=U@slot0 slots=UE-- hammer=off/3 deal=10"},
        {"4", "sel=none slots=-E-U hammer=off/3 deal=10"},       // moved to empty slot 3
        {"9", "sel=none slots=-E-U hammer=off/3 deal=10"},       // no slot 8
        {"z", "sel=none slots=-E-U hammer=off/3 deal=10"},       // no card shows Z
        {"Escape", "sel=none slots=-E-U hammer=off/3 deal=10"},  // no panel shown
        {"Ctrl+h", "sel=none slots=-E-U hammer=on/3 deal=10"},
        {"1", "sel=none slots=-E-U hammer=on/3 deal=10"},      // an empty slot: nothing
        {"d", "sel=D@board slots=-E-U hammer=off/3 deal=10"},  // a board card ends it
        {"F2", "sel=none slots=-E-U hammer=on/3 deal=10"},     // and drops the selection
        {"4", "sel=none slots=-E-- hammer=off/2 deal=10"},     // strikes U out of slot 3
        {"ctrl+H", "sel=none slots=-E-- hammer=on/2 deal=10"},
        {"h", "sel=none slots=-E-- hammer=on/2 deal=10"},  // a letter, and no card shows H
        {"F2", "sel=none slots=-E-- hammer=off/2 deal=10"},
        {"Space", "sel=none slots=-E-- hammer=off/2 deal=9"},
        {"2", "sel=E@slot1 slots=-E-- hammer=off/2 deal=9"},
        {"Space", "sel=none slots=-E-- hammer=off/2 deal=8"},  // a deal drops it
    };
    for (const auto& row : rows) {
        const json state = Key(row.key);
        ASSERT_EQ(Summary(state), row.after) << "after key " << row.key;
        if (row.offBoard != 0) {
            EXPECT_EQ(BoardLetters().find(row.offBoard), std::string::npos) << row.key;
        }
    }
    EXPECT_EQ(OutlinedCards(), 0);

    // E moves on to slot 3 and D, O and G go before it: check completes the leading DOG.
    for (const char* key : {"2", "4", "d", "1", "o", "2", "g", "3"}) Key(key);
    ASSERT_EQ(Summary(State()), "sel=none slots=DOGE hammer=off/2 deal=8");
    const float before = CanvasController::instance->Currency();
    Key("Enter");
    Step(2.0f);
    const json checked = State();
    EXPECT_EQ(checked["levelRecord"]["CompletedCount"], 3);
    EXPECT_GT(CanvasController::instance->Currency(), before);

    // A restart with words found asks first; 1 keeps playing, 2 restarts.
    const json asked = Key("Ctrl+r");
    ASSERT_TRUE(asked["panels"]["confirm"].get<bool>());
    EXPECT_EQ(Key("1")["levelRecord"]["CompletedCount"], 3) << "kept playing";
    ASSERT_TRUE(Key("F5")["panels"]["confirm"].get<bool>());
    Key("2");
    Step(1.0f);
    const json restarted = State();
    EXPECT_EQ(Summary(restarted), "sel=none slots=---- hammer=off/3 deal=10");
    EXPECT_EQ(restarted["levelRecord"]["CompletedCount"], 0);
}

// A letter pressed again moves the selection on to the next top card showing it, and round. Every
// letter is a card's, with Shift or without: N is no longer next, nor H the hammer.
TEST_F(KeyboardTest, LettersCycleThroughTheirCardsAndEveryLetterIsACards) {
    PlayLevel(2);  // SUN and MOON: two Os and an N
    Step(1.0f);
    std::vector<int> cells;
    for (int i = 0; i < 3; ++i) {
        const json state = Key("o");
        ASSERT_EQ(state["selection"]["letter"], "O");
        cells.push_back(state["selection"]["index"].get<int>());
    }
    ASSERT_NE(cells[0], cells[1]) << "the second O";
    EXPECT_EQ(cells[2], cells[0]) << "and round to the first";

    const json n = Key("n");
    EXPECT_EQ(n["selection"]["letter"], "N");
    const int first = n["selection"]["index"].get<int>();
    EXPECT_NE(Key("Shift+n")["selection"]["index"], first) << "the other N";
    EXPECT_EQ(Key("shift+o")["selection"]["letter"], "O");
    const json h = Key("h");
    EXPECT_FALSE(h["hammerActive"].get<bool>()) << "H is a letter";
    EXPECT_EQ(h["selection"]["letter"], "O") << "no card shows H: nothing changed";
    EXPECT_TRUE(Key("Ctrl+o")["selection"]["letter"] == "O") << "a chord is no letter";
    const json hammer = Key("Ctrl+h");
    EXPECT_TRUE(hammer["hammerActive"].get<bool>());
    EXPECT_TRUE(hammer["selection"].is_null());
}

// Escape presses the close button of the panel on top, whichever panel that is; while a purchase
// panel is shown, the board refuses keys as it refuses taps.
TEST_F(KeyboardTest, EscapeClosesTheShownPanel) {
    struct Case {
        const char* name;
        const char* panel;
        std::function<void()> open;
    };
    const Case cases[] = {
        {"hammer panel", "hammer",
         [this] {
             HammerController::Instance->SetCurrentUseCount(
                 HammerController::Instance->TotalHammerCount, 0);
             Key("F2");
         }},
        {"letter panel", "letter",
         [this] {
             for (int i = 0; i < 10; ++i) Key("Space");
             Step(1.0f);
             Key("Space");
         }},
        {"onboarding panel", "onboarding",
         [] {
             CanvasController::instance->OpenOnboardingPanel(
                 CanvasController::OnboardingType::TUTORIAL1, 0.0f);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.open();
        Step(1.0f);
        ASSERT_TRUE(State()["panels"][c.panel].get<bool>());
        if (std::string(c.panel) != "onboarding") {
            EXPECT_TRUE(Key("e")["selection"].is_null()) << "the board waits for the panel";
        }
        Key("Escape");
        Step(1.0f);
        EXPECT_FALSE(State()["panels"][c.panel].get<bool>());
        EXPECT_FALSE(Key("o")["selection"].is_null()) << "the board takes keys again";
        Key("Backspace");
    }

    // With no panel shown, Escape takes the tip's hand away.
    ASSERT_TRUE(Press("TipButton"));
    ASSERT_FALSE(State()["tip"].is_null());
    EXPECT_TRUE(Key("Escape")["tip"].is_null());
}

// A panel opened over another takes the keys while it is on top; Escape closes the top one
// first, and the one under it next.
TEST_F(KeyboardTest, EscapeClosesThePanelsFromTheTopDown) {
    HammerController::Instance->SetCurrentUseCount(HammerController::Instance->TotalHammerCount, 0);
    ASSERT_TRUE(Key("Ctrl+h")["panels"]["hammer"].get<bool>());
    ASSERT_TRUE(Key("0")["panels"]["settings"].get<bool>()) << "the gear is not under the panel";
    EXPECT_EQ(Key("2")["settings"]["palette"], "colourBlind");

    json state = Key("Escape");
    EXPECT_FALSE(state["panels"]["settings"].get<bool>());
    EXPECT_TRUE(state["panels"]["hammer"].get<bool>());
    EXPECT_TRUE(Key("e")["selection"].is_null()) << "the board still waits for the panel";
    EXPECT_FALSE(Key("Escape")["panels"]["hammer"].get<bool>());
    EXPECT_EQ(Key("e")["selection"]["letter"], "E");
}

// The settings panel by keys alone: 0 opens it, the digits choose its options in reading order,
// Escape closes it, and while it is shown the board takes no key.
TEST_F(KeyboardTest, TheSettingsPanelOpensChoosesAndClosesByKeys) {
    ASSERT_TRUE(Key("0")["panels"]["settings"].get<bool>());
    EXPECT_EQ(Key("2")["settings"]["palette"], "colourBlind");
    EXPECT_EQ(Key("4")["settings"]["contrast"], "high");
    EXPECT_EQ(Key("7")["settings"]["textScale"], 150);
    EXPECT_EQ(Key("5")["settings"]["textScale"], 100);
    const json waiting = Key("e");
    EXPECT_TRUE(waiting["selection"].is_null()) << "the board waits for the panel";
    EXPECT_EQ(Summary(waiting), "sel=none slots=---- hammer=off/3 deal=10")
        << "no slot took a digit";
    EXPECT_FALSE(Key("Escape")["panels"]["settings"].get<bool>());
    EXPECT_EQ(Key("e")["selection"]["letter"], "E");
    EXPECT_EQ(Key("1")["slots"][0]["letter"], "E") << "the digits are the slots' again";
}

// On the tutorial level each step takes only its own key, as it takes only its own tap; the
// tools wait for the tutorial's end.
class KeyboardTutorialTest : public WithKeys<TutorialFixture> {
protected:
    void SetUp() override {
        TutorialFixture::SetUp();
        Step(2.0f);
    }
};

TEST_F(KeyboardTutorialTest, StepsRefuseOtherKeysAndTheLevelIsWonByKeysAlone) {
    const struct {
        int step;
        std::vector<const char*> refused;
        const char* right;
    } steps[] = {
        {1, {"a", "t", "1", "h", "Ctrl+h", "F2", "Backspace"}, "c"},
        {2, {"2", "3", "a"}, "1"},
        {3, {"a", "1", "h"}, "t"},
        {4, {"1", "3"}, "2"},
        {5, {"1", "2", "t"}, "a"},
        {6, {"4", "1"}, "3"},
        {7, {"1", "3"}, "2"},  // the card in slot 1
        {8, {"1"}, "3"},       // the card in slot 2, which swaps them
    };
    ASSERT_EQ(TutorialManager::Instance->TutorialStepCount, 1);
    for (const auto& step : steps) {
        for (const char* key : step.refused) {
            const json state = Key(key);
            ASSERT_EQ(state["tutorial"]["step"], step.step) << "key " << key;
            EXPECT_FALSE(state["hammerActive"].get<bool>()) << "key " << key;
        }
        const json state = Key(step.right);
        ASSERT_EQ(state["tutorial"]["step"], step.step + 1) << "key " << step.right;
    }
    EXPECT_EQ(Summary(State()), "sel=none slots=CAT- hammer=off/3 deal=10");

    Key("F3");  // no win panel yet: nothing
    Key("Enter");
    Step(4.0f);
    json won = State();
    EXPECT_TRUE(won["tutorial"]["done"].get<bool>());
    EXPECT_EQ(won["gameState"], "Finish");
    ASSERT_TRUE(won["panels"]["win"].get<bool>());
    EXPECT_TRUE(Key("c")["selection"].is_null()) << "a finished level takes no card";
    Key("1");  // the win panel's one button
    Step(1.0f);
    const json next = State();
    EXPECT_EQ(next["gameState"], "Start");
    EXPECT_EQ(next["Level"], 1) << "the next level";
}

// What each key taps, as a table: in play, and on each panel that takes the digits. A letter is
// always a card's; the tools and the flows sit on Ctrl chords and function keys.
TEST_F(KeyboardTest, TheKeysTableSaysWhatEachKeyTaps) {
    const auto tapped = [](const std::string& name) -> std::string {
        const std::optional<Engine::KeyPress> press = Engine::KeyNames::Parse(name);
        if (!press)
            return "bad key";
        const Engine::SceneObject* target = KeyboardController::Target(*press);
        if (target == nullptr)
            return "-";
        if (const auto* card = target->GetComponent<LetterHandler>())
            return "card " + card->Letter;
        if (const auto* slot = target->GetComponent<WordHandler>())
            return "slot " + std::to_string(slot->Index);
        if (const auto* lock = target->GetComponent<GridLockHandler>())
            return "lock " + std::to_string(lock->Cost);
        return target->name;
    };
    const auto expect = [&](const std::vector<std::pair<const char*, const char*>>& rows) {
        for (const auto& [key, object] : rows) EXPECT_EQ(tapped(key), object) << "key " << key;
    };
    expect({
        {"e", "card E"},
        {"Shift+e", "card E"},
        {"h", "-"},
        {"r", "-"},
        {"n", "-"},
        {"t", "-"},
        {"Ctrl+e", "-"},
        {"1", "slot 0"},
        {"4", "slot 3"},
        {"Enter", "CheckButton"},
        {"Space", "DealButton"},
        {"Backspace", "Bin"},
        {"0", "SettingsButton"},
        {"Ctrl+t", "TipButton"},
        {"F1", "TipButton"},
        {"Ctrl+h", "HammerButton"},
        {"F2", "HammerButton"},
        {"Ctrl+n", "-"},  // no win panel
        {"F3", "-"},
        {"Ctrl+r", "RestartButton"},
        {"F5", "RestartButton"},
        {"Ctrl+1", "lock 50"},
        {"Ctrl+2", "lock 150"},
        {"Ctrl+3", "-"},
        {"Ctrl+Enter", "-"},
        {"F4", "DailyButton"},
        {"Ctrl+d", "DailyButton"},
        {"Escape", "-"},
    });

    // On a panel the digits press its buttons in reading order, and Escape its close button.
    const struct {
        const char* panel;
        std::function<void()> open;
        std::vector<std::pair<const char*, const char*>> keys;
    } panels[] = {
        {"hammer",
         [this] {
             HammerController::Instance->SetCurrentUseCount(
                 HammerController::Instance->TotalHammerCount, 0);
             Key("F2");
         },
         {{"1", "BuyHammerButton"},
          {"2", "CloseHammerPanelButton"},
          {"3", "-"},
          {"Escape", "CloseHammerPanelButton"}}},
        {"letter",
         [this] {
             for (int i = 0; i < 10; ++i) Key("Space");
             Step(1.0f);
             Key("Space");
         },
         {{"1", "BuyLetterButton"},
          {"2", "CloseLetterPanelButton"},
          {"3", "EndGameButton"},
          {"4", "-"},
          {"Escape", "CloseLetterPanelButton"}}},
        {"confirm",
         [this] { Key("Ctrl+r"); },  // the deals are progress
         {{"1", "ConfirmCancelButton"},
          {"2", "ConfirmButton"},
          {"3", "-"},
          {"Escape", "ConfirmCancelButton"}}},
    };
    for (const auto& panel : panels) {
        SCOPED_TRACE(panel.panel);
        panel.open();
        ASSERT_TRUE(State()["panels"][panel.panel].get<bool>());
        expect(panel.keys);
        Key("Escape");
        Step(1.0f);
        EXPECT_FALSE(State()["panels"][panel.panel].get<bool>());
    }
}

// A keyboard-only player reaches what a finger does: the tip, the locks in reading order and a
// purchase panel's buy.
TEST_F(KeyboardTest, TheTipTheLocksAndBuyAreReachedByKeys) {
    PlayerProgress::instance->StoreCurrency(1000.0f);
    json state = Key("F1");
    ASSERT_FALSE(state["tip"].is_null()) << "the tip shows a move";
    const float afterTip = state["currency"].get<float>();
    EXPECT_LT(afterTip, 1000.0f) << "and is paid for";
    Key("Escape");

    state = Key("Ctrl+1");
    EXPECT_FALSE(state["board"][4]["IsLock"].get<bool>()) << "the first lock, 50, is open";
    EXPECT_TRUE(state["board"][8]["IsLock"].get<bool>());
    EXPECT_EQ(state["currency"].get<float>(), afterTip - 50.0f);
    state = Key("Ctrl+1");
    EXPECT_FALSE(state["board"][8]["IsLock"].get<bool>()) << "the first lock still shut is 150";
    EXPECT_EQ(state["currency"].get<float>(), afterTip - 200.0f);
    EXPECT_EQ(Key("Ctrl+1")["currency"].get<float>(), afterTip - 200.0f) << "no lock left";

    HammerController::Instance->SetCurrentUseCount(HammerController::Instance->TotalHammerCount, 0);
    ASSERT_TRUE(Key("Ctrl+h")["panels"]["hammer"].get<bool>());
    const int price = State()["hammer"]["price"].get<int>();
    Key("1");
    Step(1.0f);
    state = State();
    EXPECT_FALSE(state["panels"]["hammer"].get<bool>()) << "bought, and the panel closed";
    EXPECT_GT(state["hammer"]["left"].get<int>(), 0);
    EXPECT_EQ(state["currency"].get<float>(), afterTip - 200.0f - static_cast<float>(price));
}

}  // namespace
}  // namespace Zephyrtiles::Testing
