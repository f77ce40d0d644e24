#pragma once

#include <string>

#include <glm/glm.hpp>

#include "core/GameStates.h"
#include "platform/scene/Component.h"

namespace Engine {
class Image;
class Text;
class Transform;
}  // namespace Engine

// The HUD controller on the game scene's canvas: the level counters and the currency with their
// preference keys, the level texts and progress slider, and the next-level and restart flows.
class CanvasController : public Engine::Component {
public:
    static inline CanvasController* instance = nullptr;

    // Tutorial hand and panels
    Engine::SceneObject* tutorialPanel = nullptr;
    Engine::SceneObject* clickedTutorialPanel = nullptr;
    Engine::SceneObject* endlessTutorialPanel = nullptr;
    Engine::SceneObject* horizontalTutorialPanel = nullptr;

    bool hasLevelInfo = true;
    Engine::Text* levelInfo = nullptr;
    bool hasLevelSlider = true;
    Engine::SceneObject* levelSlider = nullptr;
    Engine::Transform* ParticleTarget = nullptr;
    bool hasCurrency = true;
    Engine::SceneObject* currencyObj = nullptr;
    Engine::Text* currencyText = nullptr;
    Engine::Text* winCurrencyText = nullptr;
    Engine::SceneObject* gamePanel = nullptr;
    Engine::Image* sliderFillImage = nullptr;
    Engine::Text* sliderLevelText = nullptr;

    // Finish panels
    Engine::SceneObject* winPanel = nullptr;
    Engine::SceneObject* failPanel = nullptr;
    Engine::SceneObject* finishPanel = nullptr;

    // Purchase panels
    Engine::SceneObject* hammerPanel = nullptr;
    Engine::SceneObject* letterPanel = nullptr;

    int maxLevel = 10;
    int loopStartLevel = 10;
    bool isFixedLevel = false;
    int fixedLevel = 0;
    float lastLevelCurreny = 0.0f;

    static constexpr float kStartingCurrency = 500.0f;
    static inline const std::string kLevelKey = "level";
    static inline const std::string kCurrentLevelKey = "currentLevel";
    static inline const std::string kCurrencyKey = "Currency";

    float Currency() const;
    void SetCurrency(float value);
    int Level() const { return level; }
    void SetLevel(int value);
    int CurrentLevel() const { return currentLevel; }
    void SetCurrentLevel(int value);
    float SliderValue() const { return sliderValue; }
    void SetSliderValueField(float value);

    void SetSliderValue(float value);
    void StartTutorial(TutorialTypes tutorialType);
    void StartLevel();
    void FinishLevel(bool isWin);
    void ClickNextButton();
    void ClickRestartButton();
    void NextLevel();
    void RestartLevel();
    void ActivateTutorialHand();
    void DeactivateTutorialHand();
    void OpenHammerPanel(float waitTime);
    void OpenLetterPanel(float waitTime);

    // The float currency in general decimal form: whole values without a decimal point.
    static std::string FormatCurrency(float value);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    float currency = 0.0f;
    int level = 0;
    int currentLevel = 0;
    float sliderValue = 0.0f;
    float targetValue = 0.0f;
};
