/*
 * Checks that values written to scene.json arrive in the running game's components. Both tests
 * follow the same order: edit the asset, start the game from it, then observe. The first writes a
 * table of values and reads each back from a live component through a function stored beside it;
 * the second measures a value it cannot read directly by timing a card's flight to a slot. The
 * edit has to come before the start, or the components would be built from the old file.
 */
#include <functional>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "board/GridElementHandler.h"
#include "board/GridManager.h"
#include "board/LetterHandler.h"
#include "board/LetterPoolManager.h"
#include "input/DealButtonController.h"
#include "input/HammerController.h"
#include "input/TutorialManager.h"
#include "support/GameFixture.h"
#include "ui/CanvasController.h"
#include "ui/CoinManager.h"
#include "words/CheckButtonController.h"
#include "words/WordAreaManager.h"
#include "words/WordHandler.h"

namespace Zephyrtiles::Testing {
namespace {

using nlohmann::json;
using RunTime::Managers::CoinManager;

// Turns a vector into the array form used in the scene file, so that it can be compared directly
// with the table's JSON value.
json Vector(glm::vec3 v) {
    return json::array({v.x, v.y, v.z});
}
json Colour(glm::vec4 c) {
    return json::array({c.x, c.y, c.z, c.w});
}

// The components hold no defaults of their own: each value the file gives must reach the component
// it names. Each differs from the component's neutral start, and where its type allows, from the
// table's default too.
class SceneCompositionTest : public GameFixture {};

// One table serves both directions, writing the file and checking the components, so a new scene
// value needs just one new row.
TEST_F(SceneCompositionTest, EveryComponentTakesTheValuesTheSceneFileGives) {
    struct Case {
        const char* component;
        const char* field;
        // A value such as 0.1 would not do: held as a float and widened to double it becomes about
        // 0.10000000149, which differs from the 0.1 in the table. 0.375 is 3/8 and survives
        // unchanged.
        json value;  // exact in a float, so that what the component holds compares equal
        // Returns JSON so that numbers, flags, names and vectors can share one comparison. It is a
        // function because the table is filled in before Restart, while the reading has to happen
        // after it.
        std::function<json()> held;
    };
    // These helpers look up the instance at each call and do not keep a pointer from before
    // Restart. The first idle card stands for the cards, and the first cell for the grid.
    const auto card = [] {
        return LetterPoolManager::Instance->IdleCards().front()->GetComponent<LetterHandler>();
    };
    const auto cell = [] { return GridManager::Instance->GridElementHandlers.front(); };
    const auto hammer = [] { return HammerController::Instance; };
    const auto deal = [] { return DealButtonController::Instance; };
    const auto coins = [] { return CoinManager::instance; };
    const auto hud = [] { return CanvasController::instance; };
    const Case cases[] = {
        {"LetterHandler", "JumpPower", 1.5, [&] { return json(card()->JumpPower); }},
        {"LetterHandler", "CompleteVectorFactor", 2.5,
         [&] { return json(card()->CompleteVectorFactor); }},
        {"LetterPoolManager", "LetterCardHeight", 0.125,
         [] { return json(LetterPoolManager::Instance->LetterCardHeight); }},
        {"LetterPoolManager", "LetterZFactor", 0.0625,
         [] { return json(LetterPoolManager::Instance->LetterZFactor); }},
        {"GridElementHandler",
         "OpenableColor",
         {0.5, 0.25, 0.75, 1.0},
         [&] { return Colour(cell()->OpenableColor); }},
        {"GridElementHandler",
         "UnopenableColor",
         {0.25, 0.5, 0.125, 1.0},
         [&] { return Colour(cell()->UnopenableColor); }},
        {"WordAreaManager", "GoldFactor", 7,
         [] { return json(WordAreaManager::Instance->GoldFactor); }},
        {"HammerController", "_animScaleSize", 0.75,
         [&] { return json(hammer()->_animScaleSize); }},
        {"HammerController", "_animDuration", 0.25, [&] { return json(hammer()->_animDuration); }},
        {"HammerController", "TotalHammerCount", 4,
         [&] { return json(hammer()->TotalHammerCount); }},
        {"HammerController", "ExtraHammerCount", 2,
         [&] { return json(hammer()->ExtraHammerCount); }},
        {"HammerController", "ExtraHammerStartCost", 150,
         [&] { return json(hammer()->ExtraHammerStartCost); }},
        {"HammerController", "ExtraHammerCostIncreaseFactor", 25,
         [&] { return json(hammer()->ExtraHammerCostIncreaseFactor); }},
        {"DealButtonController", "_animScaleSize", 0.5,
         [&] { return json(deal()->_animScaleSize); }},
        {"DealButtonController", "_animDuration", 0.375,
         [&] { return json(deal()->_animDuration); }},
        {"DealButtonController", "TotalLetterCount", 12,
         [&] { return json(deal()->TotalLetterCount); }},
        {"DealButtonController", "ExtraLetterCount", 6,
         [&] { return json(deal()->ExtraLetterCount); }},
        {"DealButtonController", "ExtraLetterStartCost", 120,
         [&] { return json(deal()->ExtraLetterStartCost); }},
        {"DealButtonController", "ExtraLetterCostIncreaseFactor", 30,
         [&] { return json(deal()->ExtraLetterCostIncreaseFactor); }},
        {"TutorialManager", "TutorialStartDelay", 1.5,
         [] { return json(TutorialManager::Instance->TutorialStartDelay); }},
        {"CheckButtonController", "_animScaleSize", 0.625,
         [] { return json(CheckButtonController::Instance->_animScaleSize); }},
        {"CheckButtonController", "_animDuration", 0.0625,
         [] { return json(CheckButtonController::Instance->_animDuration); }},
        {"CoinManager", "maxCoins", 12, [&] { return json(coins()->maxCoins); }},
        {"CoinManager", "minAnimDuration", 0.25, [&] { return json(coins()->minAnimDuration); }},
        {"CoinManager", "maxAnimDuration", 0.75, [&] { return json(coins()->maxAnimDuration); }},
        {"CoinManager", "easeType", "OutBounce",
         [&] {
             // An enum would turn into a plain number in JSON, so it is mapped back to the name
             // used in the file. Any other ease reads as "other" and fails the comparison.
             return json(coins()->easeType == Engine::Ease::OutBounce ? "OutBounce" : "other");
         }},
        {"CoinManager", "spread", 0.375, [&] { return json(coins()->spread); }},
        {"CanvasController", "maxLevel", 2, [&] { return json(hud()->maxLevel); }},
        {"CanvasController", "hasLevelInfo", true, [&] { return json(hud()->hasLevelInfo); }},
        {"CanvasController", "hasLevelSlider", true, [&] { return json(hud()->hasLevelSlider); }},
        {"CanvasController", "hasCurrency", true, [&] { return json(hud()->hasCurrency); }},
        {"CanvasController", "loopStartLevel", 2, [&] { return json(hud()->loopStartLevel); }},
        {"CanvasController", "hasStars", true, [&] { return json(hud()->hasStars); }},
        {"CanvasController",
         "currencyTextAnimScale",
         {1.25, 1.25, 1.25},
         [&] { return Vector(hud()->currencyTextAnimScale); }},
        {"CanvasController", "remainCardCount", 3, [&] { return json(hud()->remainCardCount); }},
        {"CanvasController", "swipeAnimSpeed", 250.0, [&] { return json(hud()->swipeAnimSpeed); }},
    };
    // All values go into the file in a single edit, so one Restart covers the whole table.
    // Indexing with [] adds a component or field that the file does not have yet.
    EditAsset("scene.json", [&](json& scene) {
        for (const Case& c : cases) scene[c.component][c.field] = c.value;
    });
    Restart();
    // The card helper calls front(), which is undefined on an empty list, so the test stops here
    // if no card is idle.
    ASSERT_FALSE(LetterPoolManager::Instance->IdleCards().empty()) << "a card to read";
    for (const Case& c : cases) {
        // Labels a failure with its component and field, for instance "CoinManager.spread", since
        // the comparison below is the same line for every row.
        SCOPED_TRACE(std::string(c.component) + "." + c.field);
        EXPECT_EQ(c.held(), c.value);
    }
}

// The card's own pace is private to it: it shows as how long a card sent to a slot takes to land.
TEST_F(SceneCompositionTest, ACardSentToASlotTakesTheSceneFilesTimeToLand) {
    EditAsset("scene.json", [](json& scene) { scene["LetterHandler"]["_speed"] = 0.75; });
    PlayLevel(1);  // no tutorial to gate the tap
    Step(1.0f);    // the dealt cards land on their cells
    // Remembers the card before it is tapped, because it is followed through its flight
    // afterwards. The null check in the loop keeps the first match, and the card looked at is the
    // last in a cell's WordCards. It has to be the card that TapCard("E") picks, or the distances
    // below would describe one that stays put.
    const LetterHandler* card = nullptr;
    for (const GridElementHandler* cell : GridManager::Instance->GridElementHandlers) {
        if (card == nullptr && !cell->WordCards.empty() && cell->WordCards.back()->Letter == "E")
            card = cell->WordCards.back();
    }
    ASSERT_NE(card, nullptr);
    ASSERT_TRUE(TapCard("E"));  // selects it
    ASSERT_TRUE(TapSlot(0));    // and sends it there
    // The first handler is the slot tapped as number 0.
    const WordHandler* slot = WordAreaManager::Instance->WordHandlers.front();
    // Measured afresh at each call, and against the slot's LetterTransform, which is where the
    // letter comes to rest.
    const auto away = [&] {
        return glm::distance(card->transform()->position(), slot->LetterTransform->position());
    };
    // The two steps bracket the configured 0.75 seconds. After 0.5 the card must still be moving,
    // which rules out a shorter jump; after 0.5 + 0.35 = 0.85 it must have arrived, which rules
    // out one longer than that. Changing _speed above means choosing both steps again.
    Step(0.5f);
    EXPECT_GT(away(), 0.01f) << "still on its way two thirds of the jump in";
    Step(0.35f);
    // The small tolerance leaves room for float rounding in the final position.
    EXPECT_LT(away(), 1e-4f) << "landed once the jump's time is up";
}

}  // namespace
}  // namespace Zephyrtiles::Testing
