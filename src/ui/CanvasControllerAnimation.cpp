/*
 * Runs the HUD's frame-by-frame animations: a currency count-up, a panel scale, the word slider
 * and a level timer, next to two small setters. Each animation pairs a plain method, which starts
 * or stops it, with a coroutine that does the work, and a stored handle links the two. Starting a
 * count, a scale or a slider move first stops the one its handle holds, so two routines do not
 * write the same value, while a running timer is left alone.
 */
#include <algorithm>
#include <cmath>
#include <iterator>

#include "platform/time/Time.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "ui/CanvasController.h"

using Engine::NextFrame;
using Engine::Routine;
using Engine::Time;

// Currency count-up

void CanvasController::SetCurrency(int value, float time) {
    if (currencyCo) {
        StopCoroutine(currencyCo);
        currencyCo.Reset();
    }
    currencyCo = StartCoroutine(CurrencyCountUp(value, time));
}

// Adds value to the currency held at the start, in whole steps. From 250 with value 40 and time 2,
// half a second in gives t = 0.25 and amount = 10, so 260 is stored; the last step stores 290. The
// store is written all along, so a count stopped midway keeps what it has reached.
Routine CanvasController::CurrencyCountUp(int value, float time) {
    // Whole, as shown; kept wide, as a stored currency may be past the int range.
    const double start = std::trunc(Currency());
    float amount = 0.0f;
    float t = 0.0f;
    currencyText->transform()->SetLocalScale(currencyTextAnimScale);
    while (t < 1.0f) {
        // No time at all completes the count in this step (a frame time of 0 would leave t NaN).
        t = time > 0.0f ? t + Time::deltaTime / time : 1.0f;
        // The last frame usually carries t past 1; without the clamp the count would overshoot
        // value.
        amount = std::clamp(t, 0.0f, 1.0f) * static_cast<float>(value);
        // The store's setter shows the reached value on the counter too.
        StoreCurrency(static_cast<float>(start + static_cast<int>(amount)));
        co_await NextFrame{};
    }
    currencyText->transform()->SetLocalScale(glm::vec3(kCurrencyTextRestScale));
    StoreCurrency(static_cast<float>(start + static_cast<int>(amount)));
    currencyCo.Reset();
}

// Panel scale

void CanvasController::StopScaleAnimation() {
    // All panels share this one handle, so starting a scale on one panel cuts short a scale still
    // running on another.
    if (scaleEnumarator.IsRunning()) {
        StopCoroutine(scaleEnumarator);
        scaleEnumarator.Reset();
    }
}

void CanvasController::StartScaleAnimation(Engine::Transform* panel, Engine::AnimationCurve curve,
                                           float waitTime) {
    StopScaleAnimation();
    scaleEnumarator = StartCoroutine(ScalePanel(panel, std::move(curve), waitTime));
}

Routine CanvasController::ScalePanel(Engine::Transform* panel, Engine::AnimationCurve curve,
                                     float waitTime) {
    co_await Engine::WaitForSeconds{waitTime};
    float s = 0.0f;
    do {
        // Four units a second take the curve from 0 to 1 in a quarter of a second. The clamp makes
        // the last pass evaluate the curve at exactly 1, which leaves the panel at its end scale.
        s = std::clamp(s + Time::smoothDeltaTime * 4.0f, 0.0f, 1.0f);
        panel->SetLocalScale(glm::vec3(curve.Evaluate(s)));
        co_await NextFrame{};
    } while (s < 1.0f);
}

// Word slider

void CanvasController::StartWordSliderAnimation(float targetSliderValue) {
    StopWordSliderAnimation();
    wordSliderAnimation = StartCoroutine(MoveWordSlider(targetSliderValue));
}

void CanvasController::StopWordSliderAnimation() {
    if (wordSliderAnimation) {
        StopCoroutine(wordSliderAnimation);
        wordSliderAnimation.Reset();
    }
}

Routine CanvasController::MoveWordSlider(float targetSliderValue) {
    // The exact comparison can end because MoveTowards returns the target itself on its last step.
    // The target must be a value the slider can hold, or the loop goes on.
    while (wordSlider->value() != targetSliderValue) {
        wordSlider->SetValue(
            MoveTowards(wordSlider->value(), targetSliderValue, 0.8f * Time::deltaTime));
        co_await NextFrame{};
    }
}

float CanvasController::MoveTowards(float value, float target, float maxDelta) {
    const float gap = target - value;
    // From 0.5 to 0.25 with a step of 0.1 this gives 0.4, then 0.3, then 0.25 itself, as the
    // remaining gap is below the step.
    return std::fabs(gap) <= maxDelta ? target : value + std::copysign(maxDelta, gap);
}

void CanvasController::ChangeWordSliderSize(int letterCount) {
    constexpr int first = 2;
    const int index = letterCount - first;
    // Two letters take the first width; a count outside the table leaves the slider's size as it
    // was.
    if (index < 0 || index >= static_cast<int>(std::size(kWordSliderWidths)))
        return;
    wordSlider->GetComponent<Engine::RectTransform>()->sizeDelta = {
        static_cast<float>(kWordSliderWidths[index]), kWordSliderHeight};
}

void CanvasController::SetReachText(int reachNumber) {
    reachText->text = "Reach " + std::to_string(reachNumber);
}

// Level timer

void CanvasController::StartTimer() {
    if (!timerRoutine.IsRunning())
        timerRoutine = StartCoroutine(CountTime());
}

void CanvasController::StopTimer() {
    if (timerRoutine) {
        StopCoroutine(timerRoutine);
        timerRoutine.Reset();
    }
}

Routine CanvasController::CountTime() {
    // Reset here and not in StopTimer, so the last time stays readable until the next start.
    timer = 0.0f;
    while (true) {
        co_await NextFrame{};
        timer += Time::deltaTime;
    }
}
