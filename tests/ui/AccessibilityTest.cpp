// The accessibility settings: states told apart by more than hue in every palette, texts that
// fit their boxes at the largest text scale, settings that outlive a restart, and stored values
// that are none of the choices.
#include <cmath>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "board/GridElementHandler.h"
#include "board/GridManager.h"
#include "board/LetterHandler.h"
#include "input/InputFixture.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextMesh.h"
#include "platform/scene/SceneObject.h"
#include "platform/sdl/TextCache.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "scenes/UiFactory.h"
#include "support/DiagnosticCapture.h"
#include "ui/ButtonStateView.h"
#include "ui/CanvasController.h"
#include "ui/SettingsPanel.h"
#include "ui/SoundManager.h"
#include "ui/ThemeManager.h"
#include "ui/ThemeStyle.h"
#include "words/WordAreaManager.h"
#include "words/WordHandler.h"

namespace Zephyrtiles::Testing {
namespace {

using nlohmann::json;

// What an element shows besides its colours: the picture it draws, whether its ring is on, and
// whether a badge or a tick beside it is shown.
struct Shape {
    std::string sprite;
    bool ring = false;
    bool mark = false;
    bool operator==(const Shape&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Shape& s) {
    return out << "{sprite " << s.sprite << ", ring " << s.ring << ", mark " << s.mark << "}";
}

class AccessibilityTest : public InputFixture {
protected:
    static void Apply(const AccessibilitySettings& settings) {
        ThemeManager::instance->ApplySettings(settings);
    }
    static Shape Lock(int cell) {
        const GridElementHandler* handler = GridManager::Instance->GridElementHandlers[cell];
        return {handler->LockSprite->sprite, false, false};
    }
    static Shape Card(const std::string& letter) {
        for (const GridElementHandler* cell : GridManager::Instance->GridElementHandlers) {
            for (const LetterHandler* card : cell->WordCards) {
                if (card->Letter == letter)
                    return {"", card->IsOutlineOn(), false};
            }
        }
        ADD_FAILURE() << "no card " << letter;
        return {};
    }
    Shape CheckButton() {
        Frames(1);  // the view follows the button's state on its update
        Engine::SceneObject* check = world().Find("CheckButton");
        const auto* view = check->GetComponent<ButtonStateView>();
        return {"", false, view->badge->activeSelf()};
    }
    Shape HammerMode() {
        Frames(1);
        return {"", false, world().Find("HammerModeRing") != nullptr};
    }
    static Shape Option(std::size_t index) {
        return {"", false, SettingsPanel::instance->options[index].tick->activeSelf()};
    }
};

// Each state the game shows by colour, in each palette and contrast: the two sides of the state
// must differ in a picture, a ring or a mark, so that no one needs to tell the hues apart.
TEST_F(AccessibilityTest, EveryColourToldStateDiffersInShapeInEveryPalette) {
    const AccessibilitySettings looks[] = {
        {false, false, 100}, {true, false, 100}, {false, true, 100}, {true, true, 150}};
    // The fixture's cell 4 is locked for 50 and cell 8 for 150.
    CanvasController::instance->StoreCurrency(100.0f);
    GridManager::Instance->ControlLockGridElementsOpenable();
    Do("card E");  // selected; M is not
    std::vector<Shape> checkWithNothingToCheck;
    for (const AccessibilitySettings& look : looks) {
        SCOPED_TRACE(look.PaletteName() + "/" + look.ContrastName());
        Apply(look);
        EXPECT_NE(Lock(4), Lock(8)) << "a lock that can be paid for and one that cannot";
        EXPECT_NE(Card("E"), Card("M")) << "the selected card and another";
        checkWithNothingToCheck.push_back(CheckButton());
        ASSERT_TRUE(Press(SettingsPanel::kGearButton));
        EXPECT_NE(Option(0), Option(1)) << "the chosen colour option and the other";
        ASSERT_TRUE(Press(SettingsPanel::kCloseButton));
    }
    Do("slot 0");  // E, and M and U behind it: EMU, a word the check takes
    for (const auto& [index, letter] : {std::pair{1, "M"}, std::pair{2, "U"}}) {
        WordHandler& slot = *WordAreaManager::Instance->WordHandlers[index];
        slot.CreateNewCard(slot.LetterTransform->position(), letter);
    }
    Step(1.0f);  // E lands
    for (std::size_t i = 0; i < std::size(looks); ++i) {
        Apply(looks[i]);
        EXPECT_NE(CheckButton(), checkWithNothingToCheck[i]) << "check enabled and disabled";
    }
    const Shape hammerOff = HammerMode();
    Do("object HammerButton");
    EXPECT_NE(HammerMode(), hammerOff) << "hammer mode on and off";
}

// At 150% every text of the canvas, in every panel, and every card's letter still fits its box
// as the font measures it: the layout leaves room for the largest scale.
TEST_F(AccessibilityTest, AtTheLargestTextScaleEveryTextFitsItsBox) {
    Apply({false, false, 150});
    Engine::TextCache texts(FixtureAssetDir() / "fonts" / "DejaVuSans-Bold.ttf");
    ASSERT_TRUE(texts.fontAvailable());
    std::map<std::string, std::string> misfits;  // each text once, however many panels show it
    auto measureCanvas = [&](const std::string& when) {
        for (const Engine::Text* text : world().FindObjectsOfType<Engine::Text>(true)) {
            const auto* rect = text->GetComponent<Engine::RectTransform>();
            if (text->text.empty() || rect == nullptr)
                continue;
            // Reference units measure as pixels at the reference resolution.
            const glm::vec2 box = rect->rectSize();
            const glm::ivec2 size =
                texts.Measure(text->text, static_cast<int>(std::lround(text->fontSize)),
                              text->wrap ? static_cast<int>(box.x) : 0);
            if (static_cast<float>(size.x) > box.x || static_cast<float>(size.y) > box.y)
                misfits[text->gameObject()->name + text->text] =
                    text->gameObject()->name + " \"" + text->text + "\" (" + when + ") " +
                    std::to_string(size.x) + "x" + std::to_string(size.y) + " in " +
                    std::to_string(static_cast<int>(box.x)) + "x" +
                    std::to_string(static_cast<int>(box.y));
        }
    };
    CanvasController& hud = *CanvasController::instance;
    hud.SetCurrency(9999 - static_cast<int>(hud.Currency()), 0.0f);  // four digits
    Step(3.0f);
    measureCanvas("play");
    hud.OpenHammerPanel(0.0f);
    hud.OpenLetterPanel(0.0f);
    Step(1.0f);
    measureCanvas("purchase");
    for (int type = 0; type < 6; ++type) {
        hud.OpenOnboardingPanel(static_cast<CanvasController::OnboardingType>(type), 0.0f);
        Step(1.0f);
        measureCanvas("onboarding " + std::to_string(type + 1));
    }
    hud.FinishLevel(true);
    Step(4.0f);
    measureCanvas("win");
    for (const auto& [key, misfit] : misfits) ADD_FAILURE() << misfit;

    // A card's letter, measured at the same pixels per world unit as its card.
    constexpr float kPixelsPerUnit = 200.0f;
    for (const GridElementHandler* cell : GridManager::Instance->GridElementHandlers) {
        for (const LetterHandler* card : cell->WordCards) {
            const auto* letter = card->GetComponent<Engine::TextMesh>();
            const float line = letter->characterSize * kPixelsPerUnit;
            const glm::ivec2 size =
                texts.Measure("W", static_cast<int>(std::lround(line / texts.LineHeightRatio())));
            EXPECT_LE(static_cast<float>(size.x), 0.74f * kPixelsPerUnit) << "widest letter";
            EXPECT_LE(static_cast<float>(size.y), 0.82f * kPixelsPerUnit);
            EXPECT_NEAR(letter->characterSize,
                        1.5f * card->GetComponent<ThemeStyle>()->baseTextSize, 1e-4f)
                << "the card's letter grows";
        }
    }
}

// Chosen on the panel by taps, the settings are in the preference store: a new start on the same
// data folder shows them, texts scaled.
TEST_F(AccessibilityTest, SettingsChosenOnThePanelOutliveARestart) {
    const float titleSize = CanvasController::instance->levelInfo->fontSize;
    for (const char* button :
         {SettingsPanel::kGearButton, "PaletteColourBlindButton", "ContrastHighButton",
          "TextScale125Button", SettingsPanel::kCloseButton})
        ASSERT_TRUE(Press(button)) << button;
    Restart();
    Step(1.0f);
    const json settings = State()["settings"];
    EXPECT_EQ(settings,
              (json{{"palette", "colourBlind"}, {"contrast", "high"}, {"textScale", 125}}));
    EXPECT_FLOAT_EQ(CanvasController::instance->levelInfo->fontSize, titleSize * 1.25f);
    EXPECT_FALSE(State()["panels"]["settings"].get<bool>());
}

// A text made while the text is scaled is scaled once, though the factory styles it twice (its
// colour, then its size), and a style attached again keeps the size it read first.
TEST_F(AccessibilityTest, ATextMadeAtALargeScaleIsScaledOnce) {
    ThemeManager::instance->ApplySettings({false, false, 150});
    Engine::Text* text = UiFactory::Text("ScaledProbe", nullptr, {0, 0}, {400, 100}, "x", 40.0f,
                                         ThemeManager::instance->palette(), &Palette::hudText);
    EXPECT_FLOAT_EQ(text->fontSize, 60.0f);
    ThemeStyle::Attach(text->gameObject(), nullptr, &Palette::hudText, nullptr,
                       ThemeStyle::TextSize::Scaled);
    EXPECT_FLOAT_EQ(text->fontSize, 60.0f);
    ThemeManager::instance->ApplySettings({false, false, 100});
    EXPECT_FLOAT_EQ(text->fontSize, 40.0f);
}

// A stored setting that is none of the choices starts as the default, with a line naming the
// file and the key; the others keep what is stored.
TEST_F(AccessibilityTest, AStoredValueThatIsNoChoiceFallsBackToTheDefault) {
    const struct {
        const char* key;
        int value;
    } rows[] = {{"SettingsPalette", 2}, {"SettingsContrast", -1}, {"SettingsTextScale", 130},
                {"SettingsSound", 2},   {"SettingsMusic", -1},    {"SettingsVolume", 60}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.key);
        json ints = {{"SettingsPalette", 1}, {"SettingsContrast", 1}, {"SettingsTextScale", 150},
                     {"level", 1},           {"currentLevel", 1},     {"TutorialDone", 1},
                     {"SettingsSound", 0},   {"SettingsMusic", 1},    {"SettingsVolume", 50}};
        ints[row.key] = row.value;
        Close();
        std::ofstream(dataDir() / "prefs.json") << json{{"ints", ints}, {"floats", json::object()}};
        DiagnosticCapture diagnostics;
        Open();
        Frames(1);
        EXPECT_TRUE(diagnostics.OneLineWith({"prefs.json", row.key, std::to_string(row.value)}));
        const AccessibilitySettings& s = ThemeManager::instance->settings();
        const AccessibilitySettings expected{
            std::string(row.key) != "SettingsPalette", std::string(row.key) != "SettingsContrast",
            std::string(row.key) == "SettingsTextScale" ? 100 : 150};
        EXPECT_EQ(s, expected);
        const SoundSettings sound{std::string(row.key) == "SettingsSound",
                                  std::string(row.key) != "SettingsMusic",
                                  std::string(row.key) == "SettingsVolume" ? 75 : 50};
        EXPECT_EQ(SoundManager::instance->settings(), sound);
    }
}

// While the settings are shown, the board and the HUD under them take no tap; the gear cannot be
// pressed through the finish panel.
TEST_F(AccessibilityTest, NothingUnderThePanelTakesATapAndNoPanelLetsTheGearThrough) {
    ASSERT_TRUE(Press(SettingsPanel::kGearButton));
    ASSERT_TRUE(TapCard("E"));
    EXPECT_TRUE(State()["selection"].is_null());
    ASSERT_TRUE(Press("TipButton"));
    EXPECT_TRUE(State()["tip"].is_null()) << "the backdrop takes the press";
    ASSERT_TRUE(Press(SettingsPanel::kCloseButton));
    EXPECT_FALSE(State()["panels"]["settings"].get<bool>());

    CanvasController::instance->FinishLevel(true);
    Step(4.0f);
    Press(SettingsPanel::kGearButton);
    EXPECT_FALSE(State()["panels"]["settings"].get<bool>());
}

// On the tutorial level the settings can be changed between two steps: the step, its hand and
// its gate stay as they were, and the step's own tap still leads on.
class SettingsOnTheTutorialTest : public TutorialFixture {};

TEST_F(SettingsOnTheTutorialTest, TheStepWaitsAndLeadsOnAfterTheSettings) {
    Step(3.0f);  // the hand points at the first card
    const json before = GameStateReport::Build()["tutorial"];
    ASSERT_EQ(before["step"], 1);
    ASSERT_TRUE(before["handShown"].get<bool>());
    for (const char* button : {SettingsPanel::kGearButton, "TextScale150Button",
                               "ContrastHighButton", SettingsPanel::kCloseButton})
        ASSERT_TRUE(Press(button)) << button;
    Step(0.5f);
    EXPECT_EQ(GameStateReport::Build()["tutorial"], before);
    ASSERT_TRUE(TapCard("A"));  // not this step's card
    Step(0.4f);
    EXPECT_EQ(GameStateReport::Build()["tutorial"]["step"], 1);
    ASSERT_TRUE(TapCard("C"));
    Step(0.4f);
    EXPECT_EQ(GameStateReport::Build()["tutorial"]["step"], 2);
}

}  // namespace
}  // namespace Zephyrtiles::Testing
