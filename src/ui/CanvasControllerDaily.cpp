/*
 * Decides whether a press of the daily button starts today's puzzle, and builds the titles that
 * depend on the kind of level being played. A press passes a chain of checks, and the first that
 * fails ends it, mostly with a notice. The titles ask the level manager on each call and fall back
 * to a plain level number when there is none.
 */
#include "core/LevelController.h"
#include "core/LevelManager.h"
#include "input/TutorialManager.h"
#include "platform/ui/Text.h"
#include "ui/CanvasController.h"
#include "ui/NoticeView.h"
#include "ui/ThemeStyle.h"

using Zephyrtiles::LevelManager;

// The daily puzzle's way in from the HUD, and the level's header.

void CanvasController::PressDailyButton() {
    LevelManager* levels = LevelManager::instance;
    if (levels == nullptr || LevelController::LevelOver())
        return;
    if (levels->DailyPlaying()) {
        Zephyrtiles::NoticeView::Tell(kDailyPlayingNotice);
        return;
    }
    // Read once, so the day checked for a win is also the day played, even if midnight passes
    // between the two.
    const Engine::CalendarDate today = Engine::CalendarDate::Today();
    if (LevelManager::DailyWon(today)) {
        Zephyrtiles::NoticeView::Tell(kDailyDoneNotice, Zephyrtiles::NoticeView::kHintSeconds);
        return;
    }
    // The tutorial is the one level that must be played through before anything else. Its
    // steps run in the level's Start state, so it is the tutorial itself that says so.
    if (Zephyrtiles::TutorialManager::Instance != nullptr &&
        Zephyrtiles::TutorialManager::Instance->InProgress()) {
        Zephyrtiles::NoticeView::Tell(kDailyAfterTutorialNotice);
        return;
    }
    levels->PlayDaily(today);
}

// The label is worked out only when this runs, so it has to be called again after a win to change
// to DONE.
void CanvasController::ShowDailyButton() {
    if (dailyButtonText == nullptr)
        return;
    const bool done = LevelManager::DailyWon(Engine::CalendarDate::Today());
    dailyButtonText->text = done ? "DONE" : "DAILY";
}

void CanvasController::FitDailyTitle() {
    // Scales the current size in place, so a second call on the same text would scale it again.
    // The style's base size takes the same factor to stay in step with it.
    levelInfo->fontSize *= kDailyTitleScale;
    if (auto* style = levelInfo->GetComponent<ThemeStyle>())
        style->baseTextSize *= kDailyTitleScale;
}

std::string CanvasController::DailyTitle(Engine::CalendarDate day) {
    static constexpr const char* kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                              "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    // Keeps the table index in range: a month outside 1 to 12 reads as Jan. Day 7 of month 3 gives
    // "Daily 7 Mar".
    const int month = day.month >= 1 && day.month <= 12 ? day.month : 1;
    return "Daily " + std::to_string(day.day) + " " + kMonths[month - 1];
}

std::string CanvasController::LevelTitle() const {
    const LevelManager* levels = LevelManager::instance;
    if (levels != nullptr) {
        if (const std::optional<Engine::CalendarDate> day = levels->DailyPlaying())
            return DailyTitle(*day);
    }
    return "Level " + std::to_string(CurrentLevel() + 1);
}

std::string CanvasController::SliderTitle() const {
    const LevelManager* levels = LevelManager::instance;
    if (levels != nullptr) {
        if (const std::optional<Engine::CalendarDate> day = levels->DailyPlaying())
            return "DAILY";
        // The daily check comes first, so a daily puzzle never shows a number here. A generated
        // level is numbered from CurrentLevel(), any other from Level(), both counted from 0.
        if (levels->IsGenerated())
            return "LEVEL " + std::to_string(CurrentLevel() + 1);
    }
    return "LEVEL " + std::to_string(Level() + 1);
}
