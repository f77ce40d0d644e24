/*
 * Relays game-flow calls to subscribers: each raising method invokes its event. The tutorial and
 * finish events are private, so outside code subscribes through the Add methods and hands the
 * returned token to the matching Remove method.
 */
#include "core/EventManager.h"

void EventManager::Awake() {
    instance = this;
}

void EventManager::OnDestroy() {
    // A newer hub may already have replaced this one, and its registration must survive.
    if (instance == this)
        instance = nullptr;
}

void EventManager::StartTutorial(TutorialTypes tutorialType) {
    OnStartTutorial.Invoke(tutorialType);
}
void EventManager::StartLevel() {
    OnStartLevel.Invoke();
}
void EventManager::FinishLevel(bool isWin) {
    OnFinishLevel.Invoke(isWin);
}
void EventManager::ClickNextButton() {
    OnClickNextButton.Invoke();
}
void EventManager::ClickRestartButton() {
    OnClickRestartButton.Invoke();
}

Engine::EventToken EventManager::AddOnStartTutorial(std::function<void(TutorialTypes)> handler) {
    return OnStartTutorial += std::move(handler);
}
void EventManager::RemoveOnStartTutorial(Engine::EventToken token) {
    OnStartTutorial -= token;
}

Engine::EventToken EventManager::AddOnFinishLevel(std::function<void(bool)> handler) {
    return OnFinishLevel += std::move(handler);
}
void EventManager::RemoveOnFinishLevel(Engine::EventToken token) {
    OnFinishLevel -= token;
}
