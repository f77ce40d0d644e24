/*
 * Builds the statistics dialog from canvas elements and hands the parts that change to a
 * StatisticsPanel component. Texts, squares, outlines and ticks start with placeholder content,
 * and pointers to them go into the panel's values and days in display order, so an entry's index
 * is its row or its day. Figures and calendar are children of one box, whose centre is the origin
 * of their coordinates. Build fills that box first and hides the dialog afterwards.
 */
#include "scenes/StatisticsLayout.h"

#include <string>

#include "platform/scene/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/ModalPanel.h"
#include "platform/ui/Text.h"
#include "scenes/HudLayout.h"
#include "scenes/UiFactory.h"
#include "ui/StatisticsPanel.h"
#include "ui/ThemeStyle.h"

namespace Zephyrtiles {

namespace {

using Engine::Transform;

// Rows are 70 high and 76 apart, so the eighth ends at -47, clear of the calendar caption's box,
// which starts at -60. A ninth, centred at -88, would run into it.
constexpr float kFirstRowY = 520.0f;
constexpr float kRowStep = 76.0f;
constexpr float kSquare = 76.0f;
// Leaves 14 between neighbouring squares. Today's outline reaches 9 beyond its square, so it stops
// 5 short of the next one; a smaller step has to keep that room.
constexpr float kSquareStep = 90.0f;
constexpr float kCalendarTop = -240.0f;  // the first week's row

// The figures: a label on the left and its value on the right of each row.
void BuildFigures(StatisticsPanel& panel, Transform* box, const Palette& theme) {
    for (std::size_t i = 0; i < StatisticsPanel::kLabels.size(); ++i) {
        const float y = kFirstRowY - static_cast<float>(i) * kRowStep;
        const std::string name = "Statistic" + std::to_string(i + 1);
        UiFactory::Text(name + "Label", box, {-140, y}, {540, 70}, StatisticsPanel::kLabels[i], 36,
                        theme, &Palette::dialogText);
        panel.values.push_back(UiFactory::Text(name + "Value", box, {270, y}, {280, 70}, "0", 40,
                                               theme, &Palette::dialogText));
    }
}

// Four weeks, Monday first, under the weekdays' initials.
void BuildCalendar(StatisticsPanel& panel, Transform* box, const Palette& theme) {
    UiFactory::Text("CalendarCaption", box, {0, kCalendarTop + 140}, {760, 80}, "Daily puzzles won",
                    36, theme, &Palette::dialogText);
    // Three steps left of centre, so the seven columns run evenly from -270 to 270.
    const float left = -3.0f * kSquareStep;
    constexpr const char* kWeekdays[] = {"M", "T", "W", "T", "F", "S", "S"};
    for (int column = 0; column < 7; ++column) {
        UiFactory::Text("Weekday" + std::to_string(column + 1), box,
                        {left + static_cast<float>(column) * kSquareStep, kCalendarTop + 75},
                        {kSquare, 70}, kWeekdays[column], 30, theme, &Palette::dialogText);
    }
    for (int i = 0; i < StatisticsPanel::kCalendarDays; ++i) {
        // Index 9 is column 2 of row 1, which gives (-90, -330). Y grows upwards, so later weeks
        // are subtracted.
        const glm::vec2 at{left + static_cast<float>(i % 7) * kSquareStep,
                           kCalendarTop - static_cast<float>(i / 7) * kSquareStep};
        const std::string name = "CalendarDay" + std::to_string(i + 1);
        StatisticsPanel::Day day;
        // Behind the square, a little larger: today's outline, a dark ring clear of the square
        // whatever its fill.
        Engine::Image* frame = UiFactory::Image(name + "Today", box, at, glm::vec2(kSquare + 18),
                                                theme, &Palette::dialogText);
        frame->shape = Engine::Image::Shape::Rectangle;
        // Covers the middle 82 of the frame's 94 in the dialog's own colour, leaving a ring 6
        // thick that starts 3 outside the square. As the frame's child it is shown and hidden with
        // it.
        UiFactory::Image(name + "TodayGap", frame->transform(), {0, 0}, glm::vec2(kSquare + 6),
                         theme, &Palette::dialog)
            ->shape = Engine::Image::Shape::Rectangle;
        day.frame = frame->gameObject();
        day.frame->SetActive(false);
        Engine::Image* square =
            UiFactory::Image(name, box, at, glm::vec2(kSquare), theme, &Palette::sliderBack);
        day.square = square->gameObject();
        day.face = day.square->GetComponent<ThemeStyle>();
        day.number = UiFactory::Text(name + "Number", square->transform(), {0, 0},
                                     glm::vec2(kSquare), "", 30, theme, &Palette::hudText);
        // Sized to its square, as a button's label is.
        day.label = day.number->gameObject()->GetComponent<ThemeStyle>();
        day.label->baseTextSize = 0.0f;
        // Centred at (34, 34), the tick overhangs the square's top right corner by 13. The builder
        // taking a plain colour attaches no palette role, so the tick stays white under each
        // theme.
        Engine::Image* tick =
            UiFactory::Image(name + "Tick", square->transform(), {kSquare / 2 - 4, kSquare / 2 - 4},
                             {34, 34}, glm::vec4(1.0f));
        tick->sprite = "tick";
        day.tick = tick->gameObject();
        day.tick->SetActive(false);
        panel.days.push_back(day);
    }
}

}  // namespace

void StatisticsLayout::Build(Transform* canvas, const Palette& theme) {
    Engine::SceneObject* holder = UiFactory::Element("Statistics", canvas, {0, 0}, {1080, 1920});
    // The component sits on the holder, not on the backdrop it shows and hides, so its own object
    // stays active while the dialog is closed.
    auto* panel = holder->AddComponent<StatisticsPanel>();
    Engine::Image* backdrop =
        HudLayout::PanelBackdrop("StatisticsPanel", &holder->transform(), 0.55f);
    panel->panel = backdrop->gameObject();
    Engine::Image* box = UiFactory::Image("StatisticsBox", backdrop->transform(), {0, 0},
                                          {900, 1500}, theme, &Palette::dialog);
    Transform* b = box->transform();
    UiFactory::Text("StatisticsTitle", b, {0, 650}, {760, 120}, "Statistics", 64, theme,
                    &Palette::dialogText);
    BuildFigures(*panel, b, theme);
    BuildCalendar(*panel, b, theme);
    Engine::Button* close =
        UiFactory::Button(StatisticsPanel::kCloseButton, b, {0, -650}, {360, 110}, theme,
                          &Palette::bin, "CLOSE", 44, &Palette::buttonText);
    close->onClick = [panel] { panel->Close(); };
    panel->panel->SetActive(false);
    auto* modal = panel->panel->AddComponent<Engine::ModalPanel>();
    modal->closeButton = close->gameObject();
    // Its one button is the first digit's.
    modal->optionButton = [close = close->gameObject()](std::size_t index) {
        return index == 0 ? close : nullptr;
    };
}

}  // namespace Zephyrtiles
