#pragma once

#include <functional>

#include "core/GameStates.h"
#include "platform/scene/Component.h"
#include "platform/scene/Event.h"
#include "platform/time/CalendarDate.h"

// The event hub: the five flow notifications of the game scene, and the daily puzzle's win. It must
// hold its instance before any other component of the scene subscribes, so the scene creates it
// first.
class EventManager : public Engine::Component {
public:
    static inline EventManager* instance = nullptr;

    Engine::Event<> OnStartLevel;
    Engine::Event<> OnClickNextButton;
    Engine::Event<> OnClickRestartButton;
    // A day's daily puzzle was won: raised once per win, with the day it belongs to (not the day
    // it was finished on, should midnight pass during play).
    Engine::Event<Engine::CalendarDate> OnDailyWon;

    void StartTutorial(TutorialTypes tutorialType);
    void StartLevel();
    void FinishLevel(bool isWin);
    void ClickNextButton();
    void ClickRestartButton();

    Engine::EventToken AddOnStartTutorial(std::function<void(TutorialTypes)> handler);
    void RemoveOnStartTutorial(Engine::EventToken token);
    Engine::EventToken AddOnFinishLevel(std::function<void(bool)> handler);
    void RemoveOnFinishLevel(Engine::EventToken token);

    // Subscribes a component's five flow handlers (StartTutorial, StartLevel, FinishLevel,
    // ClickNextButton, ClickRestartButton), in that order.
    template <typename Subscriber>
    void SubscribeFlowHandlers(Subscriber* s) {
        AddOnStartTutorial([s](TutorialTypes type) { s->StartTutorial(type); });
        OnStartLevel += [s] { s->StartLevel(); };
        AddOnFinishLevel([s](bool isWin) { s->FinishLevel(isWin); });
        OnClickNextButton += [s] { s->ClickNextButton(); };
        OnClickRestartButton += [s] { s->ClickRestartButton(); };
    }

    std::size_t StartTutorialSubscriberCount() const { return OnStartTutorial.Count(); }
    std::size_t FinishLevelSubscriberCount() const { return OnFinishLevel.Count(); }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    Engine::Event<TutorialTypes> OnStartTutorial;
    Engine::Event<bool> OnFinishLevel;
};
