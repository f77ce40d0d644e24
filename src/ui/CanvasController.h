#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "core/GameStates.h"
#include "core/LevelDisplay.h"
#include "core/PlayerProgress.h"
#include "platform/render/Material.h"
#include "platform/scene/Component.h"
#include "platform/scene/Event.h"
#include "platform/scene/Prefab.h"
#include "platform/time/CalendarDate.h"
#include "platform/ui/AnimationCurve.h"

namespace Engine {
class Image;
class RectTransform;
class Slider;
class Text;
class Transform;
}  // namespace Engine

class Star;

namespace Zephyrtiles {
class TutorialHand;
}  // namespace Zephyrtiles

// The HUD controller on the game scene's canvas: the level texts and progress slider, the currency
// counter showing what PlayerProgress holds, the buttons of the next-level and restart flows that
// the level manager carries out, and the small animations that the HUD and its panels share. The
// animations live in CanvasControllerAnimation.cpp, the finish sequence in
// CanvasControllerFinish.cpp, the purchase panels in CanvasControllerPurchase.cpp, and the start
// tutorials and the onboarding panel in CanvasControllerOnboarding.cpp.
class CanvasController : public Engine::Component, public Zephyrtiles::LevelDisplay {
public:
    static inline CanvasController* instance = nullptr;

    // The messages of each onboarding step; TUTORIAL5 to TUTORIAL7 keep the text shown before.
    enum class OnboardingType : std::int32_t {
        TUTORIAL1 = 0,
        TUTORIAL2 = 1,
        TUTORIAL3 = 2,
        TUTORIAL4 = 3,
        TUTORIAL5 = 4,
        TUTORIAL6 = 5,
        TUTORIAL7 = 6,
    };

    // Tutorial hand and panels
    Engine::SceneObject* tutorialPanel = nullptr;
    Engine::SceneObject* endlessTutorialPanel = nullptr;
    Engine::SceneObject* horizontalTutorialPanel = nullptr;
    Engine::SceneObject* clickedTutorialPanel = nullptr;
    Engine::RectTransform* handIcon = nullptr;       // the hand inside the tap hint
    Engine::RectTransform* sweepHandIcon = nullptr;  // the hand inside horizontalTutorialPanel
    Zephyrtiles::TutorialHand* tutorialHand = nullptr;  // places the hand and its caption
    bool movable = true;                             // the sweeping hand keeps sweeping
    float maxPosX = 300.0f;                          // the sweep's ends, local x
    float minPosX = -184.0f;
    float swipeAnimSpeed = 0.0f;  // canvas units per second
    Engine::RoutineHandle horizontalMoveHandIcon;

    Engine::RoutineHandle currencyCo;
    bool hasLevelInfo = false;
    Engine::Text* levelInfo = nullptr;
    bool hasLevelSlider = false;
    Engine::SceneObject* levelSlider = nullptr;
    Engine::Transform* ParticleTarget = nullptr;
    bool hasCurrency = false;
    Engine::SceneObject* currencyObj = nullptr;
    Engine::Text* currencyText = nullptr;
    Engine::Text* winCurrencyText = nullptr;
    Engine::SceneObject* gamePanel = nullptr;
    Engine::Image* sliderFillImage = nullptr;
    Engine::Text* sliderLevelText = nullptr;
    glm::vec3 currencyTextAnimScale{1.0f};
    Engine::Slider* wordSlider = nullptr;
    Engine::Text* reachText = nullptr;
    Engine::Image* currencyBG = nullptr;
    Engine::Image* reachBG = nullptr;
    Engine::Image* restartBG = nullptr;
    Engine::Text* dailyButtonText = nullptr;  // the daily puzzle button's label

    // Finish panels
    Engine::Text* levelCompletedTMP = nullptr;
    Engine::Image* accuracySliderIMG = nullptr;  // filled
    Engine::Text* accuracySliderTMP = nullptr;
    std::vector<Star*> stars;  // at least three when either of the flags below is set
    Engine::Text* starRuleText = nullptr;  // under the stars: what they counted
    bool hasAccuracySlider = false;
    Engine::SceneObject* accuracySliderGroup = nullptr;
    bool hasStars = false;
    Engine::SceneObject* starGroup = nullptr;
    Engine::SceneObject* finishPanel = nullptr;  // parent of the win and fail panels
    Engine::SceneObject* winPanel = nullptr;
    Engine::SceneObject* failPanel = nullptr;
    Engine::Prefab confetti;  // copied once per win and left to play out

    // A purchase panel and the parts that its open and buy fill and show.
    struct PurchasePanel {
        Engine::SceneObject* object = nullptr;
        Engine::Text* offer = nullptr;
        Engine::Text* cost = nullptr;
        Engine::SceneObject* notice = nullptr;  // not enough money; its wording is the scene's
    };
    PurchasePanel hammerPanel;
    PurchasePanel letterPanel;

    int maxLevel = 0;
    int loopStartLevel = 0;
    bool loopAfterLastLevel = false;  // else generated levels follow the last one
    bool isFixedLevel = false;
    int fixedLevel = 0;
    float timer = 0.0f;
    Engine::RoutineHandle timerRoutine;
    float lastLevelCurreny = 0.0f;
    Engine::AnimationCurve scaleUpCurve;    // shows a panel
    Engine::AnimationCurve scaleDownCurve;  // hides a panel
    Engine::RoutineHandle scaleEnumarator;  // one for every panel: a new scale stops the last

    // Onboarding panel
    Engine::Transform* onboardingPanel = nullptr;
    Engine::Transform* onboardingAnimationPanel = nullptr;  // the part that grows and shrinks
    Engine::Text* onboardingText = nullptr;
    // Set once an opening's wait has passed; a close records it as seen.
    OnboardingType currentOnboardingType = OnboardingType::TUTORIAL1;

    int remainCardCount = 0;
    Engine::RoutineHandle wordSliderAnimation;

    // Half the starting purse: a new player can buy it twice from what the game starts with,
    // and the first levels (5 a letter, 15 to 50 a level) pay for about one more by level five.
    static constexpr int kTipPrice = 250;
    static inline const std::string kRestartQuestion =
        "Start this level again? The words found and the cards moved will be lost.";
    static inline const std::string kDailyDoneNotice =
        "Today's puzzle is done. A new one comes tomorrow.";
    static inline const std::string kDailyPlayingNotice = "This is today's puzzle.";
    static inline const std::string kDailyAfterTutorialNotice =
        "The daily puzzle opens after the tutorial.";
    static inline const std::string kNoSuchTutorialType = "There is not a such tutorial type";
    // The counter text's scale when a count-up ends.
    static constexpr float kCurrencyTextRestScale = 0.82586f;
    // The word slider's width for a word of 2 to 9 letters, and its height.
    static constexpr int kWordSliderWidths[] = {156, 237, 330, 400, 470, 560, 627, 709};
    static constexpr float kWordSliderHeight = 23.88f;

    // The Currency, Level and CurrentLevel properties, as PlayerProgress holds them.
    float Currency() const { return Progress().Currency(); }
    bool CanAfford(int price) const { return Progress().CanAfford(price); }
    void StoreCurrency(float value) { Progress().StoreCurrency(value); }
    // Counts the currency up (or down) by value over time seconds, a frame at a time.
    void SetCurrency(int value, float time);
    int Level() const { return Progress().Level(); }
    void SetLevel(int value) { Progress().SetLevel(value); }
    int CurrentLevel() const { return Progress().CurrentLevel(); }
    void SetCurrentLevel(int value) { Progress().SetCurrentLevel(value); }
    float SliderValue() const { return sliderValue; }
    void SetSliderValueField(float value);
    // The AccuracyRate property: read as a fraction, written as a percentage.
    float AccuracyRate() const { return accuracyRate / 100.0f; }
    void SetAccuracyRate(float value) { accuracyRate = value; }

    void SetSliderValue(float value) override;
    // The start tutorials: a hint panel (with a sweeping hand for Horizontal) that the first tap,
    // seen by CheckScreenClicked, dismisses to start the level.
    void StartTutorial(TutorialTypes tutorialType);
    Engine::Routine CheckScreenClicked();
    void StartLevel();
    // Starts one more finish sequence: the win panel with its earnings and stars, or the fail
    // panel.
    void FinishLevel(bool isWin);
    void ClickNextButton();
    void ClickRestartButton();
    // The HUD's restart button: with progress to lose, the confirmation panel asks first. Both
    // HUD buttons wait out a won level: its panel, its save and the next level are on the way.
    void PressRestartButton();
    // The daily puzzle's button: opens today's puzzle, or says it is done when it was won today.
    void PressDailyButton();
    // The button's look: done for a puzzle won today.
    void ShowDailyButton();
    // The header of the level played: "Level 57", or "Daily 26 Dec" on the daily puzzle.
    std::string LevelTitle() const;
    static std::string DailyTitle(Engine::CalendarDate day);
    // The daily's title is half as long again as a level's: its text is smaller, so that every
    // day's keeps within the title's room at the largest text scale.
    static constexpr float kDailyTitleScale = 0.6f;
    void FitDailyTitle();
    // The slider's: the level index on the authored levels, the count on the ones made past them.
    std::string SliderTitle() const;
    void NextLevel();
    void RestartLevel();
    void ActivateTutorialHand();
    // Places the hand at a canvas point (x, y); z is ignored.
    void SetTutorialHandPos(glm::vec3 pos);
    void DeactivateTutorialHand() override;
    // The purchase panels: shown when a tool's uses are spent, they sell more uses for currency.
    // Buy, close and end game are the panels' buttons; each closing shrinks its panel away.
    void OpenHammerPanel(float waitTime);
    void OnClickExtraHammerButton();
    void CloseHammerPanel();
    Engine::Routine CloseExtraHammerPanel();
    void OpenLetterPanel(float waitTime);
    void OnClickExtraLetterButton();
    void CloseLetterPanel();
    Engine::Routine CloseExtraLetterPanel();
    void OnClickEndGameButton();
    // The onboarding panel: shown at once with its text, grown in after waitTime; its button
    // shrinks it away and stores the shown type's key.
    void OpenOnboardingPanel(OnboardingType onboardingType, float waitTime);
    void CloseOnboardingPanel();
    Engine::Routine ICloseOnboardingPanel();
    // With the tip's price in hand, shows the next move and charges for it; with less, or with
    // no move to show, charges nothing.
    void OnClickTipButton();

    // Theme colours for the HUD backgrounds and the camera.
    void SetColorUIObjects(Engine::Color uiColor, Engine::Color backgroundColor);
    // The world point behind the currency counter.
    glm::vec3 GetGoalUIPosition() const;
    void SceneObjectActivater(Engine::SceneObject* obj, bool enable);

    // The panel scale shared by the purchase and onboarding panels: after waitTime, the panel's
    // scale follows the curve over about a quarter of a second.
    void StartScaleAnimation(Engine::Transform* panel, Engine::AnimationCurve curve,
                             float waitTime);
    void StopScaleAnimation();

    // The word slider and its reach text.
    void StartWordSliderAnimation(float targetSliderValue);
    void StopWordSliderAnimation();
    void ChangeWordSliderSize(int letterCount);
    void SetReachText(int reachNumber);

    // The level timer: counts the seconds of play into timer.
    void StartTimer();
    void StopTimer();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    static Zephyrtiles::PlayerProgress& Progress() {
        return *Zephyrtiles::PlayerProgress::instance;
    }
    void ShowCurrency(float value);
    Engine::Routine CurrencyCountUp(int value, float time);
    Engine::Routine FinishSequence(bool isWin);
    Engine::Routine FillAccuracySlider();
    void SetAccuracyFill(float fill);
    void HideFinishPanels();
    Engine::Routine MoveHandIcon();
    Engine::Routine OpenOnboarding(OnboardingType onboardingType, float waitTime);
    void OpenPurchasePanel(const PurchasePanel& panel, const std::string& offerText, int price,
                           float waitTime);
    bool PayForPurchase(int price, Engine::SceneObject* notice);
    Engine::Routine ClosePurchasePanel(Engine::SceneObject* panel);
    Engine::Routine ScalePanel(Engine::Transform* panel, Engine::AnimationCurve curve,
                               float waitTime);
    Engine::Routine MoveWordSlider(float targetSliderValue);
    Engine::Routine CountTime();
    // value moved toward target by at most maxDelta, landing exactly on it when closer.
    static float MoveTowards(float value, float target, float maxDelta);

    Engine::EventToken currencyShown = 0;
    float sliderValue = 0.0f;
    float targetValue = 0.0f;
    float accuracyRate = 0.0f;  // percent
};
