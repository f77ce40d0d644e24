/*
 * Takes a snapshot of the running game as one JSON object. Build creates the object and passes it
 * by reference through the Add helpers, which read the live singletons and write their own
 * top-level keys. A missing singleton is tolerated: its keys are then left out, null or false,
 * depending on the helper. Several helpers share the panels object, which AddHud assigns whole and
 * later helpers extend, so AddHud has to run before them.
 */
#include "scenes/GameStateReport.h"

#include "board/GridElementHandler.h"
#include "board/GridManager.h"
#include "board/LetterHandler.h"
#include "board/LetterPoolManager.h"
#include "core/LevelController.h"
#include "core/LevelManager.h"
#include "core/PlayerProgress.h"
#include "core/PlayerStatistics.h"
#include "data/RecordJson.h"
#include "input/DealButtonController.h"
#include "input/HammerController.h"
#include "input/InteractionController.h"
#include "input/TutorialManager.h"
#include "platform/audio/Mixer.h"
#include "platform/input/TouchPoint.h"
#include "platform/render/Screen.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneObject.h"
#include "platform/storage/PlayerPrefs.h"
#include "platform/time/CalendarDate.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui/CanvasController.h"
#include "ui/CoinManager.h"
#include "ui/GoalView.h"
#include "ui/NoticeView.h"
#include "ui/ConfirmPanel.h"
#include "ui/DefinitionPanel.h"
#include "ui/SettingsPanel.h"
#include "ui/SoundManager.h"
#include "ui/Star.h"
#include "ui/StatisticsPanel.h"
#include "ui/ThemeManager.h"
#include "ui/TipGuide.h"
#include "ui/TutorialHand.h"
#include "ui/WordsFoundPanel.h"
#include "words/CheckButtonController.h"
#include "words/WordAreaManager.h"
#include "words/WordHandler.h"

namespace Zephyrtiles {

namespace {

// Whether the level is one made past the authored ones, the daily puzzle played, and the day of
// the last daily puzzle won.
void AddMadeLevels(nlohmann::json& state) {
    const LevelManager* levels = LevelManager::instance;
    state["levelGenerated"] = levels != nullptr && levels->IsGenerated();
    const std::optional<Engine::CalendarDate> daily =
        levels != nullptr ? levels->DailyPlaying() : std::nullopt;
    // The null is wrapped in json because both branches of the conditional need a common type.
    state["dailyPlaying"] = daily ? nlohmann::json(daily->ToString()) : nlohmann::json(nullptr);
    state["dailyWonDay"] = nullptr;
    // The key already holds null, and lastDay is turned into a date only when Any() reports a
    // daily record, so a player without one gets null and not a date made from an unset day
    // number.
    if (const PlayerStatistics* statistics = PlayerStatistics::instance;
        statistics != nullptr && statistics->Daily().Any())
        state["dailyWonDay"] =
            Engine::CalendarDate::FromDayNumber(statistics->Daily().lastDay).ToString();
}

void AddHud(nlohmann::json& state) {
    CanvasController* hud = CanvasController::instance;
    // Leaving here also skips the progress and coin figures below, so without a HUD the keys
    // Level, CurrentLevel, currency, gold and levelGold are absent even if their own singletons
    // exist.
    if (hud == nullptr)
        return;
    if (const PlayerProgress* progress = PlayerProgress::instance) {
        state["Level"] = progress->Level();
        state["CurrentLevel"] = progress->CurrentLevel();
        state["currency"] = progress->Currency();
    }
    if (const RunTime::Managers::CoinManager* coins = RunTime::Managers::CoinManager::instance) {
        state["gold"] = coins->Gold();
        state["levelGold"] = coins->LevelGold();
    }

    // Asks for activity in the hierarchy, not the panel's own flag. The win panel, for example, is
    // a child of the finish panel and is not hidden itself when built, so its own flag would
    // report it as shown during play.
    auto shown = [](Engine::SceneObject* panel) {
        return panel != nullptr && panel->activeInHierarchy();
    };
    // This replaces the whole panels object. Any flag written to it earlier would be lost, which
    // is why the helpers that add single flags come later in Build.
    state["panels"] = {
        {"game", shown(hud->gamePanel)},
        {"finish", shown(hud->finishPanel)},
        {"win", shown(hud->winPanel)},
        {"fail", shown(hud->failPanel)},
        {"tutorial", shown(hud->tutorialPanel)},
        {"endlessTutorial", shown(hud->endlessTutorialPanel)},
        {"horizontalTutorial", shown(hud->horizontalTutorialPanel)},
        {"onboarding",
         hud->onboardingPanel != nullptr && shown(hud->onboardingPanel->gameObject())},
    };
    // Starts as an explicit object so that it is written as {} and not as null when none of the
    // labels exist. A label that is missing leaves its name out.
    nlohmann::json texts = nlohmann::json::object();
    auto text = [&texts](const char* name, const Engine::Text* t) {
        if (t != nullptr)
            texts[name] = t->text;
    };
    text("levelInfo", hud->levelInfo);
    text("sliderLevelText", hud->sliderLevelText);
    text("currencyText", hud->currencyText);
    text("winCurrencyText", hud->winCurrencyText);
    text("levelCompleted", hud->levelCompletedTMP);
    text("onboardingText", hud->onboardingText);
    state["texts"] = texts;
    // One boolean per star in the HUD's order, telling whether its animation is done. An explicit
    // array keeps the value [] when there are no stars.
    nlohmann::json stars = nlohmann::json::array();
    for (const Star* star : hud->stars) stars.push_back(star->animDone);
    state["stars"] = stars;
    state["slider"] = hud->SliderValue();
}

// The notice shown now and the level's goal as the HUD shows it.
void AddNoticeAndGoal(nlohmann::json& state) {
    const std::optional<std::string> notice =
        NoticeView::instance != nullptr ? NoticeView::instance->Shown() : std::nullopt;
    // Null covers both cases: no notice view in the scene, and a view with nothing to show.
    state["notice"] = notice ? nlohmann::json(*notice) : nlohmann::json(nullptr);
    // Here the key is left out, not set to null, when there is no goal view, so a reader must
    // check that it exists.
    if (GoalView::instance != nullptr) {
        state["goal"] = {{"done", GoalView::Done()},
                         {"needed", GoalView::Needed()},
                         {"blanks", GoalView::Blanks()},
                         {"anyWordHint", GoalView::WantsAnyWordHint()}};
    }
}

void AddBoard(nlohmann::json& state) {
    if (GridManager* grid = GridManager::Instance) {
        nlohmann::json cells = nlohmann::json::array();
        for (const GridElementHandler* cell : grid->GridElementHandlers) {
            // Stays null when no card in the cell has its collider on. If several have, the loop
            // runs on and the last one in WordCards gives the letter.
            nlohmann::json touchable = nullptr;
            for (const LetterHandler* card : cell->WordCards) {
                if (card->IsColliderOn())
                    touchable = card->Letter;
            }
            // LinkedLetters is dereferenced without a check, so each cell in the grid's list must
            // already have its letters attached when a report is built.
            cells.push_back({{"Index", cell->Index},
                             {"IsActive", cell->IsActive},
                             {"IsLock", cell->IsLock},
                             {"LockCoinAmount", cell->LockCoinAmount},
                             {"letters", *cell->LinkedLetters},
                             {"touchable", touchable}});
        }
        state["board"] = cells;
        // The letters still to be dealt for the word being supplied, front first.
        state["currentWord"] = grid->CurrentWord;
    }
    if (const LetterPoolManager* pool = LetterPoolManager::Instance) {
        state["poolIdle"] = pool->IdleCount();
        state["poolCreated"] = pool->CreatedCount();
    }
}

void AddSlots(nlohmann::json& state) {
    const WordAreaManager* words = WordAreaManager::Instance;
    const LevelManager* levels = LevelManager::instance;
    // The lock state depends on the current level, so without one the slots key is left out
    // altogether instead of being filled with guesses.
    if (words == nullptr || levels == nullptr || levels->currentLevel == nullptr)
        return;
    int levelIndex = levels->currentLevel->LevelDatas.LevelIndex;
    nlohmann::json slots = nlohmann::json::array();
    for (const WordHandler* slot : words->WordHandlers) {
        const std::optional<std::string>& letter = slot->GetLetter();
        // A slot is locked while its LockLevelCount is above the level's index: a count of 5 is
        // locked at LevelIndex 4 and open at LevelIndex 5. A letter that is present but empty is
        // reported as null, just like no letter.
        slots.push_back(
            {{"Index", slot->Index},
             {"locked", slot->LockLevelCount > levelIndex},
             {"IsFull", slot->IsFull},
             {"letter", letter.has_value() && !letter->empty() ? nlohmann::json(*letter)
                                                               : nlohmann::json(nullptr)}});
    }
    state["slots"] = slots;
}

// The player's selection, the hammer mode, the tools' counters and the purchase panels.
void AddInput(nlohmann::json& state) {
    if (const InteractionController* input = InteractionController::instance) {
        const LetterHandler* card = input->CurrentLetter();
        // Null is written first, so the key exists whenever the controller does, and "nothing
        // selected" can be told from "no controller".
        state["selection"] = nullptr;
        if (card != nullptr) {
            // A LastWordAreaIndex of -1 means the card is not in a word slot. The index below
            // therefore has two meanings, a slot index or a grid index, and has to be read
            // together with "where".
            const bool inSlot = card->LastWordAreaIndex != -1;
            state["selection"] = {
                {"letter", card->Letter},
                {"where", inSlot ? "slot" : "board"},
                {"index", inSlot ? card->LastWordAreaIndex : card->LastGridIndex}};
        }
        state["hammerActive"] = input->IsHammerActive;
    }
    if (const HammerController* hammer = HammerController::Instance) {
        // What is left is the total minus the uses so far: a total of 3 with 1 used gives 2. The
        // deal counter below is worked out the same way.
        state["hammer"] = {{"left", hammer->TotalHammerCount - hammer->GetCurrentUseCount()},
                           {"price", hammer->ExtraHammerCurrentCost()}};
    }
    if (const DealButtonController* deal = DealButtonController::Instance) {
        state["deal"] = {{"left", deal->TotalLetterCount - deal->GetCurrentUseCount()},
                         {"price", deal->ExtraLetterCurrentCost()},
                         {"canPress", deal->CanPress}};
    }
    if (const CheckButtonController* check = CheckButtonController::Instance)
        state["check"] = {{"canPress", check->CanPress}, {"canComplete", check->CanComplete()}};
    if (const CanvasController* hud = CanvasController::instance) {
        auto shown = [](const Engine::SceneObject* panel) {
            return panel != nullptr && panel->activeInHierarchy();
        };
        // Adds to the object AddHud made. Indexing a missing key creates it, so the flags further
        // down are still written when there is no HUD.
        state["panels"]["hammer"] = shown(hud->hammerPanel.object);
        state["panels"]["letter"] = shown(hud->letterPanel.object);
    }
    state["panels"]["settings"] =
        SettingsPanel::Shown();
    state["panels"]["howToPlay"] =
        SettingsPanel::instance != nullptr && SettingsPanel::instance->HowToPlayShown();
    if (const ThemeManager* theme = ThemeManager::instance) {
        const AccessibilitySettings& settings = theme->settings();
        state["settings"] = {{"palette", settings.PaletteName()},
                             {"contrast", settings.ContrastName()},
                             {"textScale", settings.textScale}};
    }
}

void AddSound(nlohmann::json& state) {
    if (const SoundManager* sound = SoundManager::instance) {
        const SoundSettings& s = sound->settings();
        state["sound"] = {{"on", s.on}, {"music", s.music}, {"volume", s.volume}};
    }
    // Kept outside the check above because the list comes from the mixer, so it is reported
    // without a SoundManager too.
    state["lastSounds"] = Engine::Mixer::Main().LastStarted();
}

// The words beside the hand, and what the hand points at (the step's target, or the tip's):
// its name and the canvas point a finger would go to.
void AddTutorialTarget(nlohmann::json& tutorial, const TutorialManager& manager,
                       const CanvasController& hud) {
    // The caption is asked for only while the tutorial panel is active in the hierarchy. Otherwise
    // it becomes an empty string, which the next line turns into null.
    const std::string caption = hud.tutorialHand != nullptr && hud.tutorialPanel != nullptr &&
                                        hud.tutorialPanel->activeInHierarchy()
                                    ? hud.tutorialHand->ShownCaption()
                                    : "";
    tutorial["caption"] = caption.empty() ? nlohmann::json(nullptr) : nlohmann::json(caption);
    tutorial["target"] = nullptr;
    glm::vec2 point;
    Engine::SceneObject* target = manager.StepTarget();
    // The tutorial step's target comes first; the tip's object is looked up only when the step has
    // none.
    if (target == nullptr && TipGuide::instance != nullptr)
        target = TipGuide::instance->PointedObject();
    // point has no initial value and is read only after Of returns true. When Of returns false,
    // target keeps the null set above, even though an object was found.
    if (target != nullptr && Engine::TouchPoint::Of(target, point)) {
        const glm::vec2 at = Engine::Screen::ScreenToCanvas(point);
        tutorial["target"] = {{"name", target->name}, {"x", at.x}, {"y", at.y}};
    }
}

void AddTutorial(nlohmann::json& state) {
    const TutorialManager* tutorial = TutorialManager::Instance;
    const CanvasController* hud = CanvasController::instance;
    if (tutorial == nullptr || hud == nullptr)
        return;
    // The hand counts as shown only when both its outer panel and the hand's own object are
    // active, since the hand starts hidden inside the panel.
    const bool shown = hud->tutorialPanel != nullptr && hud->tutorialPanel->activeInHierarchy() &&
                       hud->clickedTutorialPanel != nullptr &&
                       hud->clickedTutorialPanel->activeInHierarchy();
    nlohmann::json hand = nullptr;
    // The position is reported even while the hand is hidden, so handShown must be read before
    // relying on it.
    if (hud->handIcon != nullptr) {
        const glm::vec2 at = hud->handIcon->anchoredPosition();
        hand = {{"x", at.x}, {"y", at.y}};
    }
    // Null means that no tip is showing; otherwise this holds the names of what the tip points at.
    state["tip"] = TipGuide::instance != nullptr && TipGuide::instance->Showing()
                       ? nlohmann::json(TipGuide::instance->PointedNames())
                       : nlohmann::json(nullptr);
    // "done" is the manager's live flag, while "recorded" reads the store, where a missing key
    // counts as 0 and so gives false. The two can differ.
    state["tutorial"] = {
        {"step", tutorial->TutorialStepCount},
        {"done", tutorial->TutorialDone},
        // What the next start will know: the key in the preference store.
        {"recorded", Engine::PlayerPrefs::GetInt(TutorialManager::kTutorialDoneKey, 0) == 1},
        {"handShown", shown},
        {"hand", hand}};
    // Has to follow the assignment above: it adds caption and target to that same object, and
    // assigning tutorial afterwards would drop them.
    AddTutorialTarget(state["tutorial"], *tutorial, *hud);
}

// The confirmation panel: its question and answers while it is shown, else null.
void AddConfirm(nlohmann::json& state) {
    const bool shown = ConfirmPanel::Shown();
    state["panels"]["confirm"] = shown;
    // The instance is dereferenced only in the shown branch, so this relies on Shown() being false
    // when there is no panel. The definition panel is read in the same way.
    state["confirm"] = shown ? nlohmann::json{{"text", ConfirmPanel::instance->Question()},
                                              {"choices", ConfirmPanel::instance->Choices()}}
                             : nlohmann::json(nullptr);
}

// The player's figures, today's daily puzzle as the calendar keeps it, and the panel that shows
// them.
void AddStatistics(nlohmann::json& state) {
    // Written before the null check so that the flag is present even without a statistics object,
    // when stats and daily are left out.
    state["panels"]["statistics"] = StatisticsPanel::Shown();
    const PlayerStatistics* s = PlayerStatistics::instance;
    if (s == nullptr)
        return;
    state["stats"] = {{"levelsWon", s->LevelsWon()},     {"wordsFound", s->WordsFound()},
                      {"longestWord", s->LongestWord()}, {"lettersPlaced", s->LettersPlaced()},
                      {"coinsEarned", s->CoinsEarned()}, {"coinsSpent", s->CoinsSpent()},
                      {"dailyStreak", s->DailyStreak()}, {"dailyBest", s->Daily().best}};
    // The date is taken afresh for each report, so it moves on at midnight while the game runs.
    state["daily"] = {{"date", Engine::CalendarDate::Today().ToString()},
                      {"done", s->DailyDoneToday()},
                      {"streak", s->DailyStreak()}};
}

// The words list and the meaning shown over it: the word and its text while shown, else null.
void AddDefinition(nlohmann::json& state) {
    state["panels"]["wordsFound"] = WordsFoundPanel::Shown();
    const bool shown = DefinitionPanel::Shown();
    state["panels"]["definition"] = shown;
    state["definition"] = shown ? nlohmann::json{{"word", DefinitionPanel::instance->Word()},
                                                 {"text", DefinitionPanel::instance->Text()}}
                                : nlohmann::json(nullptr);
}

}  // namespace

nlohmann::json GameStateReport::Build() {
    nlohmann::json state = nlohmann::json::object();
    state["scene"] = Engine::SceneManager::ActiveSceneIndex();
    state["gameState"] = LevelController::instance != nullptr
                             ? ToString(LevelController::instance->currentGameState)
                             : nlohmann::json(nullptr);
    // AddHud goes first because it assigns panels whole; AddInput, AddConfirm, AddDefinition and
    // AddStatistics then add their flags to it. Moved below them, it would erase those flags.
    AddHud(state);
    AddBoard(state);
    AddSlots(state);
    AddInput(state);
    AddConfirm(state);
    AddDefinition(state);
    AddTutorial(state);
    AddNoticeAndGoal(state);
    AddSound(state);
    AddStatistics(state);
    LevelManager* levels = LevelManager::instance;
    // The current level's full data record, or null before a level is loaded. The slots key
    // depends on the same pointer but is left out in that case.
    state["levelRecord"] = levels != nullptr && levels->currentLevel != nullptr
                               ? ToJson(levels->currentLevel->LevelDatas)
                               : nlohmann::json(nullptr);
    AddMadeLevels(state);
    return state;
}

}  // namespace Zephyrtiles
