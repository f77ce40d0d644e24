#include "scenes/HudLayout.h"

#include "core/EventManager.h"
#include "core/SceneIndex.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "scenes/EffectPrefabs.h"
#include "scenes/UiFactory.h"
#include "ui/CanvasController.h"
#include "ui/FadingText.h"
#include "ui/PanelCloseButton.h"
#include "ui/Rotate.h"
#include "ui/Star.h"
#include "ui/TipGuide.h"

namespace Zephyrtiles {

namespace {

using Engine::Transform;

Engine::SceneObject* Hidden(Engine::SceneObject* object) {
    object->SetActive(false);
    return object;
}

Engine::Button* DialogButton(const std::string& name, Transform* parent, glm::vec2 position,
                             const std::string& label, glm::vec4 color,
                             const SceneConfig::Theme& theme) {
    return UiFactory::Button(name, parent, position, {300, 110}, color, label, 44,
                             theme.buttonText);
}

// The reach text over the word slider, a bar sized for a word's length. Nothing in play drives
// it, so it starts hidden.
void BuildWordSlider(CanvasController& hud, Transform* game, const SceneConfig::Theme& theme) {
    Engine::SceneObject* group = UiFactory::Element("WordSliderGroup", game, {0, 640}, {760, 150});
    Transform* g = &group->transform();
    hud.reachBG = UiFactory::Image("ReachBackground", g, {0, 30}, {300, 70}, theme.panel);
    hud.reachText = UiFactory::Text("ReachText", hud.reachBG->transform(), {0, 0}, {280, 60},
                                    "Reach 0", 40, theme.hudText);
    Engine::Image* back = UiFactory::Image(
        "WordSlider", g, {0, -40}, {400, CanvasController::kWordSliderHeight}, theme.sliderBack);
    back->shape = Engine::Image::Shape::Rectangle;
    hud.wordSlider = back->gameObject()->AddComponent<Engine::Slider>();
    // The fill follows the bar when a word length resizes it.
    Engine::Image* fill =
        UiFactory::Image("WordSliderFill", back->transform(), {0, 0}, {-6, -6}, theme.sliderFill);
    fill->GetComponent<Engine::RectTransform>()->stretch = true;
    fill->shape = Engine::Image::Shape::Rectangle;
    hud.wordSlider->fill = fill;
    hud.wordSlider->SetValue(0.0f);
    Hidden(group);
}

// Two small stars turning beside the level title. They are world sprites under the canvas, at
// the title's height: a world unit is a hundred canvas units.
void BuildTitleStars(glm::vec2 title) {
    for (float side : {-1.0f, 1.0f}) {
        Engine::SceneObject* star = Engine::World::Current()->CreateObject("TitleStar");
        star->transform().localPosition =
            glm::vec3(title.x / 100.0f + side * 1.85f, 0.0f, title.y / 100.0f);
        auto* sprite = star->AddComponent<Engine::SpriteRenderer>();
        sprite->sprite = "star_yellow";
        sprite->size = glm::vec2(0.45f);
        star->AddComponent<Rotate>();
    }
}

void BuildPlayHud(CanvasController& hud, Transform* canvas, const SceneConfig& config) {
    const SceneConfig::Theme& theme = config.theme;
    Engine::SceneObject* gamePanel = UiFactory::Element("GamePanel", canvas, {0, 0}, {1080, 1920});
    Transform* game = &gamePanel->transform();
    hud.gamePanel = gamePanel;
    constexpr glm::vec2 title{0, 860};
    hud.levelInfo =
        UiFactory::Text("LevelInfo", game, title, {500, 90}, "Level 1", 64, theme.hudText);
    if (config.hud.hasLevelInfo)
        BuildTitleStars(title);

    Engine::SceneObject* slider = UiFactory::Element("LevelSlider", game, {0, 770}, {620, 56});
    hud.levelSlider = slider;
    UiFactory::Image("SliderBack", &slider->transform(), {0, 0}, {620, 44}, theme.sliderBack);
    hud.sliderFillImage =
        UiFactory::Image("SliderFill", &slider->transform(), {0, 0}, {612, 36}, theme.sliderFill);
    hud.sliderFillImage->type = Engine::Image::Type::Filled;
    hud.sliderFillImage->fillAmount = 0.0f;
    hud.sliderLevelText = UiFactory::Text("SliderLevelText", &slider->transform(), {0, 0},
                                          {600, 44}, "LEVEL 1", 30, theme.hudText);

    Engine::Image* currency =
        UiFactory::Image("CurrencyCounter", game, {370, 860}, {280, 84}, theme.panel);
    hud.currencyObj = currency->gameObject();
    Engine::Image* coin =
        UiFactory::Image("CoinTarget", currency->transform(), {-95, 0}, {62, 62}, glm::vec4(1.0f));
    coin->sprite = "coin";
    hud.ParticleTarget = coin->transform();
    hud.currencyBG = currency;
    // The counter text rests a little below full size and grows to it while a count-up runs.
    constexpr float rest = CanvasController::kCurrencyTextRestScale;
    hud.currencyText = UiFactory::Text("CurrencyText", currency->transform(), {30, 0},
                                       glm::vec2(180, 70) / rest, "0", 46 / rest, theme.hudText);
    hud.currencyText->transform()->localScale = glm::vec3(rest);

    BuildWordSlider(hud, game, theme);

    Engine::Button* restart = UiFactory::Button("RestartButton", game, {-430, 860}, {110, 110},
                                                theme.panel, "", 0, theme.hudText);
    hud.restartBG = restart->GetComponent<Engine::Image>();
    hud.restartBG->shape = Engine::Image::Shape::Circle;
    UiFactory::Text("RestartIcon", restart->transform(), {0, 4}, {110, 110}, "\u21BB", 64,
                    theme.hudText);
    restart->onClick = [] { EventManager::instance->ClickRestartButton(); };

    Engine::Button* tip = UiFactory::Button("TipButton", game, {-430, 740}, {110, 110},
                                            theme.accent, "?", 60, theme.dialogText);
    tip->GetComponent<Engine::Image>()->shape = Engine::Image::Shape::Circle;
    CanvasController* controller = &hud;
    tip->onClick = [controller] { controller->OnClickTipButton(); };
    UiFactory::Text("TipPrice", tip->transform(), {0, -78}, {160, 44},
                    std::to_string(CanvasController::kTipPrice), 32, theme.hudText);
    // Said beside the button when the tip has no move to show; it floats in each time.
    Engine::Text* noMove = UiFactory::Text("TipNoMoveText", game, {-80, 740}, {560, 60},
                                           TipGuide::kNoMoveText, 36, theme.hudText);
    auto* fade = noMove->gameObject()->AddComponent<FadingText>();
    fade->changeAmount = {0.0f, 20.0f};
    fade->seconds = 0.6f;
    Hidden(noMove->gameObject());
    auto* guide = canvas->gameObject()->AddComponent<TipGuide>();
    guide->noMoveText = noMove;
}

// The accuracy slider of the win panel: a filled bar with its percentage beside it. The game
// never measures an accuracy, so the scene shows it only when asked to.
void BuildAccuracySlider(CanvasController& hud, Transform* win, const SceneConfig::Theme& theme) {
    Engine::SceneObject* group =
        UiFactory::Element("AccuracySliderGroup", win, {0, -215}, {640, 70});
    Transform* g = &group->transform();
    UiFactory::Image("AccuracySliderBack", g, {-70, 0}, {480, 44}, theme.sliderBack);
    hud.accuracySliderIMG =
        UiFactory::Image("AccuracySliderFill", g, {-70, 0}, {472, 36}, theme.sliderFill);
    hud.accuracySliderIMG->type = Engine::Image::Type::Filled;
    hud.accuracySliderIMG->fillAmount = 0.0f;
    hud.accuracySliderTMP =
        UiFactory::Text("AccuracySliderText", g, {240, 0}, {150, 70}, "0%", 48, theme.dialogText);
    hud.accuracySliderGroup = Hidden(group);
}

void BuildFinishPanels(CanvasController& hud, Transform* canvas, const SceneConfig::Theme& theme) {
    Engine::Image* finish =
        UiFactory::Image("FinishPanel", canvas, {0, 0}, {1080, 1920}, {0.0f, 0.0f, 0.0f, 0.55f});
    // The HUD under a finished level takes no press: a restart there would deal a board that
    // the finish state no longer lets the player touch.
    finish->raycastTarget = true;
    hud.finishPanel = Hidden(finish->gameObject());
    Transform* f = finish->transform();

    Engine::Image* win = UiFactory::Image("WinPanel", f, {0, 60}, {860, 980}, theme.dialog);
    hud.winPanel = win->gameObject();
    Transform* w = win->transform();
    hud.levelCompletedTMP =
        UiFactory::Text("LevelCompletedText", w, {0, 330}, {760, 200}, "", 72, theme.dialogText);
    Engine::SceneObject* stars = UiFactory::Element("StarGroup", w, {0, 110}, {600, 160});
    hud.starGroup = Hidden(stars);
    for (int i = 0; i < 3; ++i) {
        Engine::Image* image =
            UiFactory::Image("Star" + std::to_string(i + 1), &stars->transform(),
                             {static_cast<float>(i - 1) * 180.0f, i == 1 ? 20.0f : 0.0f},
                             {150, 150}, glm::vec4(1.0f));
        image->sprite = "star_blue";
        auto* star = image->gameObject()->AddComponent<Star>();
        star->blueSprite = "star_blue";
        star->yellowSprite = "star_yellow";
        hud.stars.push_back(star);
    }
    Engine::Image* earnings =
        UiFactory::Image("EarningsGroup", w, {0, -100}, {360, 100}, theme.panel);
    Engine::Image* coin = UiFactory::Image("EarningsCoin", earnings->transform(), {-120, 0},
                                           {70, 70}, glm::vec4(1.0f));
    coin->sprite = "coin";
    hud.winCurrencyText = UiFactory::Text("WinCurrencyText", earnings->transform(), {30, 0},
                                          {220, 90}, "0", 56, theme.hudText);
    BuildAccuracySlider(hud, w, theme);
    Engine::Button* next =
        DialogButton("NextButton", w, {0, -330}, "NEXT", theme.checkButton, theme);
    next->onClick = [] { EventManager::instance->ClickNextButton(); };

    Engine::Image* fail = UiFactory::Image("FailPanel", f, {0, 60}, {860, 700}, theme.dialog);
    hud.failPanel = Hidden(fail->gameObject());
    Transform* l = fail->transform();
    UiFactory::Text("LevelFailedText", l, {0, 170}, {760, 200}, "Level Failed", 80,
                    theme.dialogText);
    UiFactory::Text("LevelFailedHint", l, {0, 10}, {760, 80}, "Start the level again?", 44,
                    theme.dialogText);
    // The restart empties and deals the level again in place; the reload then hides the panels
    // and starts play, which a finished scene no longer takes.
    Engine::Button* retry =
        DialogButton("RetryButton", l, {0, -190}, "RETRY", theme.hammerButton, theme);
    retry->onClick = [] {
        EventManager::instance->ClickRestartButton();
        Engine::SceneManager::LoadScene(SceneIndex::kGame);
    };
}

// A purchase panel: its icon, offer and price texts, the buy and close buttons and the hidden
// not-enough-money notice.
struct PurchasePanelParts {
    Engine::SceneObject* panel = nullptr;
    Engine::Text* offer = nullptr;
    Engine::Text* cost = nullptr;
    Engine::SceneObject* notice = nullptr;
    Engine::Button* buy = nullptr;
    Engine::Button* close = nullptr;
};

PurchasePanelParts PurchasePanel(const std::string& name, Transform* canvas,
                                 const std::string& sprite, const std::string& buy,
                                 const std::string& close, const SceneConfig::Theme& theme) {
    PurchasePanelParts parts;
    Engine::Image* panel = UiFactory::Image(name, canvas, {0, 0}, {860, 760}, theme.dialog);
    Transform* p = panel->transform();
    Engine::Image* icon = UiFactory::Image(name + "Icon", p, {0, 180}, {180, 180}, glm::vec4(1.0f));
    icon->sprite = sprite;
    parts.offer =
        UiFactory::Text(name + "OfferText", p, {0, 30}, {760, 80}, "", 52, theme.dialogText);
    parts.cost =
        UiFactory::Text(name + "CostText", p, {0, -55}, {600, 80}, "", 56, theme.dialogText);
    // The notice floats up a little, between the price and the buttons, and fades in each time
    // it is shown.
    parts.notice = Hidden(UiFactory::Text(name + "NoMoneyText", p, {0, -140}, {760, 60},
                                          "Not enough coins", 40, theme.dialogText)
                              ->gameObject());
    auto* fading = parts.notice->AddComponent<FadingText>();
    fading->changeAmount = glm::vec2(0.0f, 20.0f);
    fading->seconds = 0.8f;
    fading->colorStartAlpha = 0.5f;
    parts.buy = DialogButton(buy, p, {-170, -230}, "BUY", theme.checkButton, theme);
    parts.close = DialogButton(close, p, {170, -230}, "CLOSE", theme.bin, theme);
    parts.close->gameObject()->AddComponent<PanelCloseButton>();
    parts.panel = Hidden(panel->gameObject());
    return parts;
}

// The onboarding message over a dimmed screen: the backdrop shows at once, the message box
// grows in from nothing (its scale until the first opening) and its button closes it.
void BuildOnboardingPanel(CanvasController& hud, Transform* canvas,
                          const SceneConfig::Theme& theme) {
    Engine::Image* backdrop =
        UiFactory::Image("OnboardingPanel", canvas, {0, 0}, {1080, 1920}, {0.0f, 0.0f, 0.0f, 0.4f});
    backdrop->shape = Engine::Image::Shape::Rectangle;
    backdrop->raycastTarget = true;  // the message is read before the HUD is used again
    hud.onboardingPanel = backdrop->transform();
    Engine::Image* box = UiFactory::Image("OnboardingAnimationPanel", backdrop->transform(),
                                          {0, -60}, {900, 460}, theme.dialog);
    hud.onboardingAnimationPanel = box->transform();
    hud.onboardingAnimationPanel->localScale = glm::vec3(0.0f);
    hud.onboardingText = UiFactory::Text("OnboardingText", box->transform(), {0, 80}, {800, 240},
                                         "", 44, theme.dialogText);
    hud.onboardingText->wrap = true;
    Engine::Button* close = DialogButton("OnboardingCloseButton", box->transform(), {0, -140}, "OK",
                                         theme.checkButton, theme);
    CanvasController* controller = &hud;
    close->onClick = [controller] { controller->CloseOnboardingPanel(); };
    close->gameObject()->AddComponent<PanelCloseButton>();
    Hidden(backdrop->gameObject());
}

// The start tutorials' hint panels, each saying how to begin; the horizontal one has its own
// sweeping hand.
void BuildStartTutorialPanels(CanvasController& hud, Transform* canvas,
                              const SceneConfig::Theme& theme) {
    Engine::Image* endless =
        UiFactory::Image("EndlessTutorialPanel", canvas, {0, -160}, {800, 200}, theme.dialog);
    UiFactory::Text("EndlessTutorialText", endless->transform(), {0, 0}, {720, 120}, "Tap to start",
                    64, theme.dialogText);
    hud.endlessTutorialPanel = Hidden(endless->gameObject());

    Engine::Image* horizontal =
        UiFactory::Image("HorizontalTutorialPanel", canvas, {0, -120}, {900, 380}, theme.dialog);
    UiFactory::Text("HorizontalTutorialText", horizontal->transform(), {0, 110}, {820, 100},
                    "Tap to start", 64, theme.dialogText);
    // The hand's fingertip is its anchored position; the hand hangs below it.
    Engine::Image* hand = UiFactory::Image("HorizontalTutorialHand", horizontal->transform(),
                                           {hud.minPosX, -20}, {150, 150}, glm::vec4(1.0f));
    hand->sprite = "hand";
    hud.sweepHandIcon = hand->GetComponent<Engine::RectTransform>();
    hud.horizontalTutorialPanel = Hidden(horizontal->gameObject());
}

void BuildOtherPanels(CanvasController& hud, Transform* canvas, const SceneConfig::Theme& theme) {
    const PurchasePanelParts hammer = PurchasePanel(
        "HammerPanel", canvas, "hammer", "BuyHammerButton", "CloseHammerPanelButton", theme);
    hud.hammerPanel = hammer.panel;
    hud.hammerPopupText = hammer.offer;
    hud.HammerCostText = hammer.cost;
    hud.noEnoughMoneyText = hammer.notice;
    CanvasController* controller = &hud;
    hammer.buy->onClick = [controller] { controller->OnClickExtraHammerButton(); };
    hammer.close->onClick = [controller] { controller->CloseHammerPanel(); };

    const PurchasePanelParts letters = PurchasePanel(
        "LetterPanel", canvas, "coin", "BuyLetterButton", "CloseLetterPanelButton", theme);
    hud.letterPanel = letters.panel;
    hud.ExtraLetterText = letters.offer;
    hud.LetterCostText = letters.cost;
    hud.noEnoughMoneyForLetterText = letters.notice;
    letters.buy->onClick = [controller] { controller->OnClickExtraLetterButton(); };
    letters.close->onClick = [controller] { controller->CloseLetterPanel(); };
    // Out of deals and out of coins, the player can still start the level again.
    Engine::Button* endGame = DialogButton("EndGameButton", &letters.panel->transform(), {0, -330},
                                           "RESTART", theme.hammerButton, theme);
    endGame->onClick = [controller] { controller->OnClickEndGameButton(); };

    BuildOnboardingPanel(hud, canvas, theme);
    BuildStartTutorialPanels(hud, canvas, theme);

    // The tap hint: the hand whose fingertip is the group's anchored position.
    Engine::SceneObject* tutorial = UiFactory::Element("TutorialPanel", canvas, {0, 0}, {160, 160});
    hud.tutorialPanel = Hidden(tutorial);
    Engine::Image* hand = UiFactory::Image("TutorialHand", &tutorial->transform(), {0, 0},
                                           {160, 160}, glm::vec4(1.0f));
    hand->sprite = "hand";
    // Hidden until the tutorial points with it, so the start tutorials show no stray hand.
    hud.clickedTutorialPanel = Hidden(hand->gameObject());
    hud.handIcon = hand->gameObject()->GetComponent<Engine::RectTransform>();
}

}  // namespace

void HudLayout::Build(const SceneConfig& config) {
    Engine::World* world = Engine::World::Current();
    Engine::SceneObject* canvasObject = world->CreateObject("Canvas");
    canvasObject->AddComponent<Engine::Canvas>();
    Transform* canvas = &canvasObject->transform();

    auto* hud = canvasObject->AddComponent<CanvasController>();
    hud->maxLevel = config.hud.maxLevel;
    hud->loopStartLevel = config.hud.loopStartLevel;
    hud->isFixedLevel = config.hud.isFixedLevel;
    hud->fixedLevel = config.hud.fixedLevel;
    hud->hasLevelInfo = config.hud.hasLevelInfo;
    hud->hasLevelSlider = config.hud.hasLevelSlider;
    hud->hasCurrency = config.hud.hasCurrency;
    hud->hasAccuracySlider = config.hud.hasAccuracySlider;
    hud->hasStars = config.hud.hasStars;
    hud->confetti = EffectPrefabs::Confetti();
    hud->currencyTextAnimScale = config.hud.currencyTextAnimScale;
    hud->remainCardCount = config.hud.remainCardCount;
    hud->scaleUpCurve = config.hud.scaleUpCurve;
    hud->scaleDownCurve = config.hud.scaleDownCurve;
    hud->swipeAnimSpeed = config.hud.swipeAnimSpeed;

    BuildPlayHud(*hud, canvas, config);
    BuildFinishPanels(*hud, canvas, config.theme);
    BuildOtherPanels(*hud, canvas, config.theme);
}

}  // namespace Zephyrtiles
