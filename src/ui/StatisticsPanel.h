#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/scene/Component.h"

namespace Engine {
class SceneObject;
class Text;
}  // namespace Engine
class ThemeStyle;

namespace Zephyrtiles {
class PlayerStatistics;
}

// The statistics panel, opened from the settings panel or by a key: over a backdrop that takes
// every press behind it, the player's figures under plain labels and a calendar of the last
// weeks' daily puzzles, a square a day from Monday, the won ones filled and ticked and today's
// framed. It shows the figures as they stand when it opens.
class StatisticsPanel : public Engine::Component {
public:
    static inline StatisticsPanel* instance = nullptr;

    static constexpr std::array<const char*, 8> kLabels = {
        "Levels won",   "Words found", "Longest word", "Letters placed",
        "Coins earned", "Coins spent", "Daily streak", "Best daily streak"};
    static constexpr int kWeeks = 4;
    static constexpr int kCalendarDays = kWeeks * 7;
    static constexpr const char* kOpenButton = "StatisticsButton";  // in the settings panel
    static constexpr const char* kCloseButton = "StatisticsCloseButton";

    // One square of the calendar.
    struct Day {
        Engine::SceneObject* square = nullptr;
        ThemeStyle* face = nullptr;
        ThemeStyle* label = nullptr;
        Engine::Text* number = nullptr;  // the day of the month
        Engine::SceneObject* tick = nullptr;
        Engine::SceneObject* frame = nullptr;  // shown around today's square
    };

    Engine::SceneObject* panel = nullptr;  // the backdrop with the box: shown while open
    std::vector<Engine::Text*> values;     // beside kLabels, in their order
    std::vector<Day> days;                 // kCalendarDays, oldest first

    void Open();
    void Close();
    // Open when closed, closed when open: what the statistics key does.
    void Toggle();
    bool IsOpen() const;
    static bool Shown() { return instance != nullptr && instance->IsOpen(); }
    // Writes the figures and marks the calendar for today.
    void Refresh();

    // The figures as the panel shows them, in the order of kLabels.
    static std::vector<std::string> Figures(const Zephyrtiles::PlayerStatistics& statistics);
    // The day number of the calendar's first square: the Monday of the week kWeeks - 1 weeks
    // before today's.
    static int FirstCalendarDay(int today);

protected:
    void Awake() override;
    void OnDestroy() override;
};
