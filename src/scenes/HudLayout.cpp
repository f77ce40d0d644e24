#include "scenes/HudLayout.h"

#include "core/EventManager.h"
#include "core/LevelManager.h"
#include "core/SceneIndex.h"
#include "input/DealButtonController.h"
#include "input/HammerController.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/ModalPanel.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "scenes/EffectPrefabs.h"
#include "scenes/StatisticsLayout.h"
#include "scenes/UiFactory.h"
#include "ui/ButtonStateView.h"
#include "ui/CanvasController.h"
#include "ui/ConfirmPanel.h"
#include "ui/DealHint.h"
#include "ui/DefinitionPanel.h"
#include "ui/FadingText.h"
#include "ui/FoundWordsView.h"
#include "ui/GoalView.h"
#include "ui/NoticeView.h"
#include "ui/Rotate.h"
#include "ui/SettingsPanel.h"
#include "ui/SoundOptions.h"
#include "ui/Star.h"
#include "ui/StatisticsPanel.h"
#include "ui/ThemeStyle.h"
#include "ui/TipGuide.h"
#include "ui/TutorialHand.h"
#include "ui/WordsFoundPanel.h"

namespace Zephyrtiles {

namespace {

using Engine::Transform;

// A dimming backdrop reaches well past the game's 9:16 frame, so that a window of another shape
// (a tall phone, a wide desktop) is dimmed to its edges, and no tap beside the frame gets behind
// it.
constexpr glm::vec2 kBackdropSize{8 * 1080, 4 * 1920};

// A panel's backdrop: a dark veil that takes every press behind it.
Engine::Image* Backdrop(const std::string& name, Transform* parent, float alpha) {
    Engine::Image* backdrop =
        UiFactory::Image(name, parent, {0, 0}, kBackdropSize, {0.0f, 0.0f, 0.0f, alpha});
    backdrop->shape = Engine::Image::Shape::Rectangle;
    backdrop->raycastTarget = true;
    return backdrop;
}

Engine::SceneObject* Hidden(Engine::SceneObject* object) {
    object->SetActive(false);
    return object;
}

// Registers a panel with the modal layer; by default it keeps every press from the board.
Engine::ModalPanel* Modal(Engine::SceneObject* panel, Engine::Button* close) {
    auto* modal = panel->AddComponent<Engine::ModalPanel>();
    modal->closeButton = close != nullptr ? close->gameObject() : nullptr;
    return modal;
}

// Glyph icons keep their size: they are pictures sized to their buttons, not text to read.
void KeepGlyphSize(Engine::SceneObject* object) {
    if (auto* style = object->GetComponent<ThemeStyle>())
        style->baseTextSize = 0.0f;
}

// The padlock badge at a canvas button's corner that a disabled button shows.
Engine::SceneObject* DisabledBadge(Transform* button, glm::vec2 corner) {
    Engine::Image* badge =
        UiFactory::Image("DisabledBadge", button, corner, {56, 56}, glm::vec4(1.0f));
    badge->sprite = "lock";
    return Hidden(badge->gameObject());
}

// Shows a canvas button as disabled while `enabled` says no.
void ShowEnabledState(Engine::Button* button, PaletteRole fill, std::function<bool()> enabled,
                      glm::vec2 corner) {
    Engine::SceneObject* object = button->gameObject();
    auto* view = object->AddComponent<ButtonStateView>();
    view->face = object->GetComponent<ThemeStyle>();
    view->enabledFill = fill;
    if (Engine::SceneObject* label = object->transform().children().empty()
                                         ? nullptr
                                         : object->transform().children().front()->gameObject()) {
        view->label = label->GetComponent<ThemeStyle>();
        view->enabledText = view->label != nullptr ? view->label->text : nullptr;
    }
    view->badge = DisabledBadge(&object->transform(), corner);
    view->isEnabled = std::move(enabled);
}

Engine::Button* DialogButton(const std::string& name, Transform* parent, glm::vec2 position,
                             const std::string& label, PaletteRole color, const Palette& theme) {
    return UiFactory::Button(name, parent, position, {360, 110}, theme, color, label, 44,
                             &Palette::buttonText);
}

// The reach text over the word slider, a bar sized for a word's length. Nothing in play drives
// it, so it starts hidden.
void BuildWordSlider(CanvasController& hud, Transform* game, const Palette& theme) {
    Engine::SceneObject* group = UiFactory::Element("WordSliderGroup", game, {0, 640}, {760, 150});
    Transform* g = &group->transform();
    hud.reachBG =
        UiFactory::Image("ReachBackground", g, {0, 30}, {340, 84}, theme, &Palette::panel);
    hud.reachText = UiFactory::Text("ReachText", hud.reachBG->transform(), {0, 0}, {320, 80},
                                    "Reach 0", 40, theme, &Palette::hudText);
    Engine::Image* back =
        UiFactory::Image("WordSlider", g, {0, -40}, {400, CanvasController::kWordSliderHeight},
                         theme, &Palette::sliderBack);
    back->shape = Engine::Image::Shape::Rectangle;
    hud.wordSlider = back->gameObject()->AddComponent<Engine::Slider>();
    // The fill follows the bar when a word length resizes it.
    Engine::Image* fill = UiFactory::Image("WordSliderFill", back->transform(), {0, 0}, {-6, -6},
                                           theme, &Palette::sliderFill);
    fill->GetComponent<Engine::RectTransform>()->stretch = true;
    fill->shape = Engine::Image::Shape::Rectangle;
    hud.wordSlider->fill = fill;
    hud.wordSlider->SetValue(0.0f);
    Hidden(group);
}

// Two small stars turning beside the level title. They are world sprites in the screen layer, at
// the title's height: a world unit is a hundred canvas units.
void BuildTitleStars(glm::vec2 title, Transform* screenLayer) {
    for (float side : {-1.0f, 1.0f}) {
        Engine::SceneObject* star =
            Engine::World::Current()->CreateObject("TitleStar", screenLayer);
        star->transform().SetLocalPosition(
            glm::vec3(title.x / 100.0f + side * 2.35f, 0.0f, title.y / 100.0f));
        auto* sprite = star->AddComponent<Engine::SpriteRenderer>();
        sprite->sprite = "star_yellow";
        sprite->size = glm::vec2(0.45f);
        star->AddComponent<Rotate>();
    }
}

void BuildPlayHud(CanvasController& hud, Transform* canvas, const SceneConfig& config,
                  Transform* screenLayer) {
    const Palette theme = config.StandardPalette();
    Engine::SceneObject* gamePanel = UiFactory::Element("GamePanel", canvas, {0, 0}, {1080, 1920});
    Transform* game = &gamePanel->transform();
    hud.gamePanel = gamePanel;
    constexpr glm::vec2 title{0, 860};
    // Between the stars: room for the title at the largest text scale.
    hud.levelInfo = UiFactory::Text("LevelInfo", game, title, {420, 110}, "Level 1", 60, theme,
                                    &Palette::hudText);
    if (config.hud.hasLevelInfo)
        BuildTitleStars(title, screenLayer);

    Engine::SceneObject* slider = UiFactory::Element("LevelSlider", game, {0, 770}, {620, 56});
    hud.levelSlider = slider;
    UiFactory::Image("SliderBack", &slider->transform(), {0, 0}, {620, 44}, theme,
                     &Palette::sliderBack);
    hud.sliderFillImage = UiFactory::Image("SliderFill", &slider->transform(), {0, 0}, {612, 36},
                                           theme, &Palette::sliderFill);
    hud.sliderFillImage->type = Engine::Image::Type::Filled;
    hud.sliderFillImage->fillAmount = 0.0f;
    hud.sliderLevelText = UiFactory::Text("SliderLevelText", &slider->transform(), {0, 0},
                                          {600, 56}, "LEVEL 1", 30, theme, &Palette::hudText);

    Engine::Image* currency =
        UiFactory::Image("CurrencyCounter", game, {400, 860}, {250, 84}, theme, &Palette::panel);
    hud.currencyObj = currency->gameObject();
    Engine::Image* coin =
        UiFactory::Image("CoinTarget", currency->transform(), {-85, 0}, {62, 62}, glm::vec4(1.0f));
    coin->sprite = "coin";
    hud.ParticleTarget = coin->transform();
    hud.currencyBG = currency;
    // The counter text rests a little below full size and grows to it while a count-up runs.
    constexpr float rest = CanvasController::kCurrencyTextRestScale;
    hud.currencyText =
        UiFactory::Text("CurrencyText", currency->transform(), {33, 0}, glm::vec2(172, 80) / rest,
                        "0", 40 / rest, theme, &Palette::hudText);
    hud.currencyText->transform()->SetLocalScale(glm::vec3(rest));

    BuildWordSlider(hud, game, theme);

    Engine::Button* restart = UiFactory::Button("RestartButton", game, {-430, 860}, {110, 110},
                                                theme, &Palette::panel, "", 0, &Palette::hudText);
    hud.restartBG = restart->GetComponent<Engine::Image>();
    hud.restartBG->shape = Engine::Image::Shape::Circle;
    KeepGlyphSize(UiFactory::Text("RestartIcon", restart->transform(), {0, 4}, {110, 110}, "\u21BB",
                                  64, theme, &Palette::hudText)
                      ->gameObject());
    restart->onClick = [controller = &hud] { controller->PressRestartButton(); };

    Engine::Button* tip = UiFactory::Button("TipButton", game, {-430, 740}, {110, 110}, theme,
                                            &Palette::accent, "?", 60, &Palette::dialogText);
    tip->GetComponent<Engine::Image>()->shape = Engine::Image::Shape::Circle;
    KeepGlyphSize(tip->transform()->children().front()->gameObject());
    CanvasController* controller = &hud;
    tip->onClick = [controller] { controller->OnClickTipButton(); };

    Engine::Button* gear =
        UiFactory::Button(SettingsPanel::kGearButton, game, {455, 745}, {100, 100}, theme,
                          &Palette::panel, "", 0, &Palette::hudText);
    gear->GetComponent<Engine::Image>()->shape = Engine::Image::Shape::Circle;
    Engine::Image* cog = UiFactory::Image("SettingsIcon", gear->transform(), {0, 0}, {70, 70},
                                          theme, &Palette::hudText);
    cog->sprite = "gear";
    gear->onClick = [] {
        if (SettingsPanel::instance != nullptr)
            SettingsPanel::instance->Open();
    };
    ShowEnabledState(
        tip, &Palette::accent,
        [controller = &hud] { return controller->CanAfford(CanvasController::kTipPrice); },
        {40, 40});
    // The price under the button, with the coin the purse counts in, so it reads as a price.
    UiFactory::Image("TipPriceCoin", tip->transform(), {-36, -80}, {36, 36}, glm::vec4(1.0f))
        ->sprite = "coin";
    UiFactory::Text("TipPrice", tip->transform(), {20, -80}, {100, 60},
                    std::to_string(CanvasController::kTipPrice), 32, theme, &Palette::hudText);
    canvas->gameObject()->AddComponent<TipGuide>();
}

// Today's daily puzzle, under the gear: greyed once it is won today, when pressing it says so.
void BuildDailyButton(CanvasController& hud, const Palette& theme) {
    Engine::Button* daily =
        UiFactory::Button("DailyButton", &hud.gamePanel->transform(), {455, 615}, {100, 100}, theme,
                          &Palette::accent, "DAILY", 18, &Palette::dialogText);
    daily->GetComponent<Engine::Image>()->shape = Engine::Image::Shape::Circle;
    hud.dailyButtonText =
        daily->transform()->children().front()->gameObject()->GetComponent<Engine::Text>();
    daily->onClick = [controller = &hud] { controller->PressDailyButton(); };
    ShowEnabledState(
        daily, &Palette::accent,
        [] { return !Zephyrtiles::LevelManager::DailyWon(Engine::CalendarDate::Today()); },
        {40, 40});
    // Done for the day, not locked: its badge is a tick, not the padlock.
    daily->GetComponent<ButtonStateView>()->badge->GetComponent<Engine::Image>()->sprite = "tick";
}

// The level's goal under the progress bar: the target words' blanks, the letters done beside
// the bar and the any-word line under the blanks. The notice, the answer to a check and the
// home of short messages, sits between the word area and the buttons, where nothing is tapped.
void BuildGoalAndNotice(CanvasController& hud, Transform* canvas, const Palette& theme) {
    Transform* game = &hud.gamePanel->transform();
    auto* goal = canvas->gameObject()->AddComponent<GoalView>();
    goal->wordsText =
        UiFactory::Text("GoalWords", game, {0, 685}, {720, 90}, "", 44, theme, &Palette::hudText);
    goal->progressText = UiFactory::Text("GoalProgress", &hud.levelSlider->transform(), {250, 0},
                                         {110, 56}, "", 30, theme, &Palette::hudText);
    goal->hintText = UiFactory::Text("GoalHint", game, {0, 615}, {1000, 70}, GoalView::kAnyWordHint,
                                     32, theme, &Palette::hudText);
    Hidden(goal->hintText->gameObject());

    auto* notice = canvas->gameObject()->AddComponent<NoticeView>();
    notice->text = UiFactory::Text("NoticeText", game, {0, -555}, {1000, 210}, "", 38, theme,
                                   &Palette::hudText);
    notice->text->wrap = true;
    notice->text->gameObject()->SetActive(false);
    canvas->gameObject()->AddComponent<DealHint>();
}

// The accuracy slider of the win panel: a filled bar with its percentage beside it. The game
// never measures an accuracy, so the scene shows it only when asked to.
void BuildAccuracySlider(CanvasController& hud, Transform* win, const Palette& theme) {
    Engine::SceneObject* group =
        UiFactory::Element("AccuracySliderGroup", win, {0, -215}, {640, 70});
    Transform* g = &group->transform();
    UiFactory::Image("AccuracySliderBack", g, {-100, 0}, {440, 44}, theme, &Palette::sliderBack);
    hud.accuracySliderIMG = UiFactory::Image("AccuracySliderFill", g, {-100, 0}, {432, 36}, theme,
                                             &Palette::sliderFill);
    hud.accuracySliderIMG->type = Engine::Image::Type::Filled;
    hud.accuracySliderIMG->fillAmount = 0.0f;
    hud.accuracySliderTMP = UiFactory::Text("AccuracySliderText", g, {235, 0}, {200, 90}, "0%", 48,
                                            theme, &Palette::dialogText);
    hud.accuracySliderGroup = Hidden(group);
}

void BuildFinishPanels(CanvasController& hud, Transform* canvas, const Palette& theme) {
    // The HUD under a finished level takes no press: a restart there would deal a board that
    // the finish state no longer lets the player touch.
    Engine::Image* finish = Backdrop("FinishPanel", canvas, 0.55f);
    hud.finishPanel = Hidden(finish->gameObject());
    Transform* f = finish->transform();

    Engine::Image* win =
        UiFactory::Image("WinPanel", f, {0, 60}, {860, 980}, theme, &Palette::dialog);
    hud.winPanel = win->gameObject();
    Transform* w = win->transform();
    hud.levelCompletedTMP = UiFactory::Text("LevelCompletedText", w, {0, 330}, {760, 260}, "", 72,
                                            theme, &Palette::dialogText);
    Engine::SceneObject* stars = UiFactory::Element("StarGroup", w, {0, 95}, {600, 160});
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
    // What the stars counted, under them and above the earnings.
    hud.starRuleText = UiFactory::Text("StarRuleText", &stars->transform(), {0, -107}, {820, 56},
                                       "", 28, theme, &Palette::dialogText);
    Engine::Image* earnings =
        UiFactory::Image("EarningsGroup", w, {0, -100}, {420, 110}, theme, &Palette::panel);
    Engine::Image* coin = UiFactory::Image("EarningsCoin", earnings->transform(), {-150, 0},
                                           {70, 70}, glm::vec4(1.0f));
    coin->sprite = "coin";
    hud.winCurrencyText = UiFactory::Text("WinCurrencyText", earnings->transform(), {35, 0},
                                          {300, 100}, "0", 56, theme, &Palette::hudText);
    BuildAccuracySlider(hud, w, theme);
    Engine::Button* next =
        DialogButton("NextButton", w, {0, -330}, "NEXT", &Palette::checkButton, theme);
    next->onClick = [] { EventManager::instance->ClickNextButton(); };
    Engine::ModalPanel* modal = Modal(hud.finishPanel, nullptr);
    modal->exitButtons.push_back(next->gameObject());

    Engine::Image* fail =
        UiFactory::Image("FailPanel", f, {0, 60}, {860, 700}, theme, &Palette::dialog);
    hud.failPanel = Hidden(fail->gameObject());
    Transform* l = fail->transform();
    UiFactory::Text("LevelFailedText", l, {0, 170}, {760, 200}, "Level Failed", 72, theme,
                    &Palette::dialogText);
    UiFactory::Text("LevelFailedHint", l, {0, 10}, {760, 90}, "Start the level again?", 40, theme,
                    &Palette::dialogText);
    // The restart empties and deals the level again in place; the reload then hides the panels
    // and starts play, which a finished scene no longer takes.
    Engine::Button* retry =
        DialogButton("RetryButton", l, {0, -190}, "RETRY", &Palette::hammerButton, theme);
    retry->onClick = [] {
        EventManager::instance->ClickRestartButton();
        Engine::SceneManager::LoadScene(SceneIndex::kGame);
    };
    modal->exitButtons.push_back(retry->gameObject());
    // The digit 1 presses the shown panel's one button.
    modal->optionButton = [&hud, next, retry](std::size_t index) -> Engine::SceneObject* {
        if (index != 0)
            return nullptr;
        if (hud.winPanel != nullptr && hud.winPanel->activeSelf())
            return next->gameObject();
        return hud.failPanel != nullptr && hud.failPanel->activeSelf() ? retry->gameObject()
                                                                       : nullptr;
    };
}

// A purchase panel: what the HUD fills and shows (the panel, its offer and price texts and the
// hidden not-enough-money notice) and its buy and close buttons.
struct PurchasePanelParts {
    CanvasController::PurchasePanel panel;
    Engine::Button* buy = nullptr;
    Engine::Button* close = nullptr;
};

PurchasePanelParts PurchasePanel(const std::string& name, Transform* canvas,
                                 const std::string& sprite, const std::string& buy,
                                 const std::string& close, const Palette& theme) {
    PurchasePanelParts parts;
    Engine::Image* panel =
        UiFactory::Image(name, canvas, {0, 0}, {860, 900}, theme, &Palette::dialog);
    Transform* p = panel->transform();
    Engine::Image* icon = UiFactory::Image(name + "Icon", p, {0, 290}, {160, 160}, glm::vec4(1.0f));
    icon->sprite = sprite;
    parts.panel.offer = UiFactory::Text(name + "OfferText", p, {0, 150}, {780, 96}, "", 52, theme,
                                        &Palette::dialogText);
    parts.panel.cost = UiFactory::Text(name + "CostText", p, {0, 50}, {600, 100}, "", 56, theme,
                                       &Palette::dialogText);
    // The notice floats up a little, between the price and the buttons, and fades in each time
    // it is shown.
    parts.panel.notice = Hidden(UiFactory::Text(name + "NoMoneyText", p, {0, -50}, {760, 76},
                                                "Not enough coins", 40, theme, &Palette::dialogText)
                                    ->gameObject());
    auto* fading = parts.panel.notice->AddComponent<FadingText>();
    fading->changeAmount = glm::vec2(0.0f, 20.0f);
    fading->seconds = 0.8f;
    fading->colorStartAlpha = 0.5f;
    parts.buy = DialogButton(buy, p, {-190, -170}, "BUY", &Palette::checkButton, theme);
    parts.close = DialogButton(close, p, {190, -170}, "CLOSE", &Palette::bin, theme);
    parts.panel.object = Hidden(panel->gameObject());
    Engine::ModalPanel* modal = Modal(parts.panel.object, parts.close);
    modal->actionButtons.push_back(parts.buy->gameObject());
    // The digits press its buttons in reading order: buy, close, then those added under them.
    modal->optionButton = [modal](std::size_t index) -> Engine::SceneObject* {
        std::vector<Engine::SceneObject*> buttons = modal->actionButtons;
        buttons.push_back(modal->closeButton);
        buttons.insert(buttons.end(), modal->exitButtons.begin(), modal->exitButtons.end());
        return index < buttons.size() ? buttons[index] : nullptr;
    };
    return parts;
}

// The onboarding message over a dimmed screen: the backdrop shows at once, the message box
// grows in from nothing (its scale until the first opening) and its button closes it.
void BuildOnboardingPanel(CanvasController& hud, Transform* canvas, const Palette& theme) {
    // The message is read before the HUD is used again.
    Engine::Image* backdrop = Backdrop("OnboardingPanel", canvas, 0.4f);
    hud.onboardingPanel = backdrop->transform();
    Engine::Image* box = UiFactory::Image("OnboardingAnimationPanel", backdrop->transform(),
                                          {0, -60}, {900, 560}, theme, &Palette::dialog);
    hud.onboardingAnimationPanel = box->transform();
    hud.onboardingAnimationPanel->SetLocalScale(glm::vec3(0.0f));
    hud.onboardingText = UiFactory::Text("OnboardingText", box->transform(), {0, 90}, {800, 330},
                                         "", 44, theme, &Palette::dialogText);
    hud.onboardingText->wrap = true;
    Engine::Button* close = DialogButton("OnboardingCloseButton", box->transform(), {0, -195}, "OK",
                                         &Palette::checkButton, theme);
    CanvasController* controller = &hud;
    close->onClick = [controller] { controller->CloseOnboardingPanel(); };
    // Its backdrop holds the HUD's buttons back; the board under it plays on.
    Modal(Hidden(backdrop->gameObject()), close)->takesPointer = false;
}

// The start tutorials' hint panels, each saying how to begin; the horizontal one has its own
// sweeping hand.
void BuildStartTutorialPanels(CanvasController& hud, Transform* canvas, const Palette& theme) {
    Engine::Image* endless = UiFactory::Image("EndlessTutorialPanel", canvas, {0, -160}, {800, 200},
                                              theme, &Palette::dialog);
    UiFactory::Text("EndlessTutorialText", endless->transform(), {0, 0}, {720, 120}, "Tap to start",
                    64, theme, &Palette::dialogText);
    hud.endlessTutorialPanel = Hidden(endless->gameObject());

    Engine::Image* horizontal = UiFactory::Image("HorizontalTutorialPanel", canvas, {0, -120},
                                                 {900, 380}, theme, &Palette::dialog);
    UiFactory::Text("HorizontalTutorialText", horizontal->transform(), {0, 110}, {820, 120},
                    "Tap to start", 64, theme, &Palette::dialogText);
    // The hand's fingertip is its anchored position; the hand hangs below it.
    Engine::Image* hand = UiFactory::Image("HorizontalTutorialHand", horizontal->transform(),
                                           {hud.minPosX, -20}, {150, 150}, glm::vec4(1.0f));
    hand->sprite = "hand";
    hud.sweepHandIcon = hand->GetComponent<Engine::RectTransform>();
    hud.horizontalTutorialPanel = Hidden(horizontal->gameObject());
}

// The tap hint: the hand, whose fingertip is its anchored position, and its caption, both in a
// view that hides while a panel is over the game.
void BuildTutorialHand(CanvasController& hud, Transform* canvas, const Palette& theme) {
    Engine::SceneObject* tutorial = UiFactory::Element("TutorialPanel", canvas, {0, 0}, {160, 160});
    hud.tutorialPanel = Hidden(tutorial);
    auto* pointer = tutorial->AddComponent<TutorialHand>();
    hud.tutorialHand = pointer;
    pointer->view =
        UiFactory::Element("TutorialHandView", &tutorial->transform(), {0, 0}, {160, 160});
    Transform* view = &pointer->view->transform();
    Engine::Image* box =
        UiFactory::Image("TutorialCaption", view, {0, 0}, {600, 80}, theme, &Palette::dialog);
    pointer->captionBox = box->GetComponent<Engine::RectTransform>();
    pointer->caption = UiFactory::Text("TutorialCaptionText", box->transform(), {0, 0}, {600, 80},
                                       "", 44, theme, &Palette::dialogText);
    pointer->caption->GetComponent<Engine::RectTransform>()->stretch = true;
    pointer->caption->GetComponent<Engine::RectTransform>()->sizeDelta = {-24, -8};
    Hidden(box->gameObject());
    Engine::Image* hand =
        UiFactory::Image("TutorialHand", view, {0, 0}, {160, 160}, glm::vec4(1.0f));
    hand->sprite = "hand";
    // Hidden until the tutorial points with it, so the start tutorials show no stray hand.
    hud.clickedTutorialPanel = Hidden(hand->gameObject());
    hud.handIcon = hand->gameObject()->GetComponent<Engine::RectTransform>();
    pointer->hand = hud.handIcon;
}

void BuildOtherPanels(CanvasController& hud, Transform* canvas, const Palette& theme) {
    const PurchasePanelParts hammer = PurchasePanel(
        "HammerPanel", canvas, "hammer", "BuyHammerButton", "CloseHammerPanelButton", theme);
    hud.hammerPanel = hammer.panel;
    CanvasController* controller = &hud;
    hammer.buy->onClick = [controller] { controller->OnClickExtraHammerButton(); };
    hammer.close->onClick = [controller] { controller->CloseHammerPanel(); };
    ShowEnabledState(
        hammer.buy, &Palette::checkButton,
        [controller] {
            return HammerController::Instance == nullptr ||
                   controller->CanAfford(HammerController::Instance->ExtraHammerCurrentCost());
        },
        {160, 35});

    const PurchasePanelParts letters = PurchasePanel(
        "LetterPanel", canvas, "coin", "BuyLetterButton", "CloseLetterPanelButton", theme);
    hud.letterPanel = letters.panel;
    letters.buy->onClick = [controller] { controller->OnClickExtraLetterButton(); };
    letters.close->onClick = [controller] { controller->CloseLetterPanel(); };
    ShowEnabledState(
        letters.buy, &Palette::checkButton,
        [controller] {
            return DealButtonController::Instance == nullptr ||
                   controller->CanAfford(DealButtonController::Instance->ExtraLetterCurrentCost());
        },
        {160, 35});
    // Out of deals and out of coins, the player can still start the level again.
    Engine::Button* endGame = DialogButton("EndGameButton", &letters.panel.object->transform(),
                                           {0, -320}, "RESTART", &Palette::hammerButton, theme);
    endGame->onClick = [controller] { controller->OnClickEndGameButton(); };
    letters.panel.object->GetComponent<Engine::ModalPanel>()->exitButtons.push_back(
        endGame->gameObject());

    BuildOnboardingPanel(hud, canvas, theme);
    BuildStartTutorialPanels(hud, canvas, theme);

    BuildTutorialHand(hud, canvas, theme);
}

// The confirmation panel over a backdrop that takes every press behind it, drawn over the
// HUD's other panels and under the settings. Cancel stands first, where the first digit lands.
void BuildConfirmPanel(Transform* canvas, const Palette& theme) {
    Engine::SceneObject* holder = UiFactory::Element("Confirm", canvas, {0, 0}, {1080, 1920});
    auto* confirm = holder->AddComponent<ConfirmPanel>();
    Engine::Image* backdrop = Backdrop("ConfirmPanel", &holder->transform(), 0.55f);
    confirm->panel = backdrop->gameObject();
    Engine::Image* box = UiFactory::Image("ConfirmBox", backdrop->transform(), {0, 0}, {900, 640},
                                          theme, &Palette::dialog);
    Transform* b = box->transform();
    confirm->question = UiFactory::Text("ConfirmText", b, {0, 160}, {800, 230}, "", 44, theme,
                                        &Palette::dialogText);
    confirm->question->wrap = true;
    // One above the other, wide enough for their labels at the largest text scale.
    const auto answer = [b, &theme](const char* name, float y, const char* label,
                                    PaletteRole color) {
        Engine::Button* button = UiFactory::Button(name, b, {0, y}, {640, 110}, theme, color, label,
                                                   44, &Palette::buttonText);
        return std::pair(
            button,
            button->transform()->children().front()->gameObject()->GetComponent<Engine::Text>());
    };
    const auto [cancel, cancelLabel] =
        answer(ConfirmPanel::kCancelButton, -60, "KEEP PLAYING", &Palette::checkButton);
    cancel->onClick = [confirm] { confirm->Cancel(); };
    confirm->cancelButton = cancel->gameObject();
    confirm->cancelLabel = cancelLabel;
    const auto [yes, yesLabel] =
        answer(ConfirmPanel::kConfirmButton, -210, "OK", &Palette::hammerButton);
    yes->onClick = [confirm] { confirm->Confirm(); };
    confirm->confirmButton = yes->gameObject();
    confirm->confirmLabel = yesLabel;
    Engine::ModalPanel* modal = Modal(Hidden(backdrop->gameObject()), cancel);
    modal->exitButtons.push_back(yes->gameObject());
    modal->optionButton = [confirm](std::size_t index) { return confirm->ChoiceButton(index); };
}

// A grid of word buttons, filled with the found words each time it is shown; a press shows the
// word's meaning. Buttons are tall enough for a finger.
FoundWordsView* WordGrid(const std::string& name, Transform* parent, glm::vec2 centre, int columns,
                         int rows, glm::vec2 button, const Palette& theme) {
    // An eight-letter word of wide letters fits at the largest text scale.
    constexpr float kWordTextSize = 30.0f;
    Engine::SceneObject* grid = UiFactory::Element(
        name, parent, centre, {columns * (button.x + 20.0f), rows * (button.y + 20.0f)});
    auto* view = grid->AddComponent<FoundWordsView>();
    view->columns = columns;
    view->pitch = button + glm::vec2(20.0f);
    // Placed by the view as it fills them.
    for (int i = 0; i < columns * rows; ++i) {
        Engine::Button* word = UiFactory::Button(
            name + "Word" + std::to_string(i + 1), &grid->transform(), {0, 0}, button, theme,
            &Palette::accent, "-", kWordTextSize, &Palette::dialogText);
        const std::size_t index = static_cast<std::size_t>(i);
        word->onClick = [view, index] { view->Press(index); };
        view->slots.push_back(
            {word->gameObject(),
             word->transform()->children().front()->gameObject()->GetComponent<Engine::Text>()});
    }
    return view;
}

// The win panel's found words, in a box under it; the digits after the first (next) pick them.
void BuildWinWords(CanvasController& hud, const Palette& theme) {
    Engine::Image* box = UiFactory::Image("WinWordsBox", &hud.winPanel->transform(), {0, -720},
                                          {860, 420}, theme, &Palette::dialog);
    UiFactory::Text("WinWordsCaption", box->transform(), {0, 168}, {800, 60},
                    "Tap a word for its meaning", 30, theme, &Palette::dialogText);
    FoundWordsView* view = WordGrid("WinWords", box->transform(), {0, -30}, 2, 3, {400, 88}, theme);
    view->fromTop = true;
    auto* modal = hud.finishPanel->GetComponent<Engine::ModalPanel>();
    modal->optionButton = [first = modal->optionButton, view,
                           win = hud.winPanel](std::size_t index) -> Engine::SceneObject* {
        if (index == 0 || !win->activeSelf())
            return first(index);
        return view->WordButton(index - 1);
    };
}

// The words found in the level, opened from the HUD's words button under the tip button.
void BuildWordsFoundPanel(CanvasController& hud, Transform* canvas, const Palette& theme) {
    Engine::Button* open =
        UiFactory::Button(WordsFoundPanel::kWordsButton, &hud.gamePanel->transform(), {-430, 570},
                          {100, 100}, theme, &Palette::panel, "Aa", 40, &Palette::hudText);
    open->GetComponent<Engine::Image>()->shape = Engine::Image::Shape::Circle;
    KeepGlyphSize(open->transform()->children().front()->gameObject());

    Engine::SceneObject* holder = UiFactory::Element("WordsFound", canvas, {0, 0}, {1080, 1920});
    auto* panel = holder->AddComponent<WordsFoundPanel>();
    open->onClick = [panel] { panel->Open(); };
    Engine::Image* backdrop = Backdrop("WordsFoundPanel", &holder->transform(), 0.55f);
    panel->panel = backdrop->gameObject();
    Engine::Image* box = UiFactory::Image("WordsFoundBox", backdrop->transform(), {0, 0},
                                          {900, 1200}, theme, &Palette::dialog);
    Transform* b = box->transform();
    UiFactory::Text("WordsFoundTitle", b, {0, 520}, {760, 110}, "Words found", 60, theme,
                    &Palette::dialogText);
    UiFactory::Text("WordsFoundCaption", b, {0, 430}, {800, 60}, "Tap a word for its meaning", 32,
                    theme, &Palette::dialogText);
    panel->view = WordGrid("WordsFound", b, {0, -20}, 2, 6, {400, 100}, theme);
    panel->view->fromTop = true;
    panel->view->emptyText = UiFactory::Text("WordsFoundEmpty", b, {0, 0}, {800, 80},
                                             "No words found yet", 40, theme, &Palette::dialogText)
                                 ->gameObject();
    Engine::Button* close =
        DialogButton(WordsFoundPanel::kCloseButton, b, {0, -500}, "CLOSE", &Palette::bin, theme);
    close->onClick = [panel] { panel->Close(); };
    panel->closeButton = close->gameObject();
    Modal(Hidden(backdrop->gameObject()), close)->optionButton = [panel](std::size_t index) {
        return panel->OptionButton(index);
    };
}

// A word's meaning, over the words list and the win panel; its one button closes it.
void BuildDefinitionPanel(Transform* canvas, const Palette& theme) {
    Engine::SceneObject* holder =
        UiFactory::Element(DefinitionPanel::kHolder, canvas, {0, 0}, {1080, 1920});
    auto* panel = holder->AddComponent<DefinitionPanel>();
    Engine::Image* backdrop = Backdrop("DefinitionPanel", &holder->transform(), 0.55f);
    panel->panel = backdrop->gameObject();
    Engine::Image* box = UiFactory::Image("DefinitionBox", backdrop->transform(), {0, 0},
                                          {900, 900}, theme, &Palette::dialog);
    Transform* b = box->transform();
    panel->wordText = UiFactory::Text("DefinitionWord", b, {0, 340}, {800, 110}, "", 64, theme,
                                      &Palette::dialogText);
    panel->meaningText = UiFactory::Text("DefinitionText", b, {0, 40}, {820, 480}, "", 36, theme,
                                         &Palette::dialogText);
    panel->meaningText->wrap = true;
    Engine::Button* close =
        DialogButton(DefinitionPanel::kCloseButton, b, {0, -340}, "CLOSE", &Palette::bin, theme);
    close->onClick = [panel] { panel->Close(); };
    Modal(Hidden(backdrop->gameObject()), close)->optionButton =
        [close = close->gameObject()](std::size_t index) { return index == 0 ? close : nullptr; };
}

// An option that sets one field of the settings to `value`, and is chosen while it holds it.
template <typename T>
SettingsPanel::Option SetsTo(T AccessibilitySettings::*field, T value) {
    return {nullptr, nullptr, nullptr,
            [field, value](const AccessibilitySettings& s) { return s.*field == value; },
            [field, value](AccessibilitySettings& s) { s.*field = value; }};
}

// One row of the settings panel: its caption and its option buttons side by side.
struct SettingsRow {
    const char* caption;
    float y;
    float optionWidth;
    std::vector<std::pair<std::string, SettingsPanel::Option>> options;  // name and behaviour
    std::vector<std::string> labels;
};

// An option button of the settings panel with its tick (hidden) at the top right corner.
struct OptionButton {
    Engine::Button* button;
    ThemeStyle* face;
    ThemeStyle* label;
    Engine::SceneObject* tick;
};
OptionButton MakeOptionButton(const std::string& name, Transform* box, glm::vec2 at, float width,
                              const std::string& label, const Palette& theme) {
    Engine::Button* button = UiFactory::Button(name, box, at, {width, 100}, theme,
                                               &Palette::sliderBack, label, 32, &Palette::hudText);
    Transform* t = button->transform();
    Engine::Image* tick =
        UiFactory::Image(name + "Tick", t, {width / 2.0f - 6.0f, 42}, {54, 54}, glm::vec4(1.0f));
    tick->sprite = "tick";
    return {button, button->GetComponent<ThemeStyle>(),
            t->children().front()->gameObject()->GetComponent<ThemeStyle>(),
            Hidden(tick->gameObject())};
}

void BuildSettingsRow(SettingsPanel& panel, Transform* box, SettingsRow row, const Palette& theme) {
    UiFactory::Text(std::string(row.caption) + "Caption", box, {0, row.y + 100}, {760, 70},
                    row.caption, 36, theme, &Palette::dialogText);
    const float gap = 20.0f;
    const float count = static_cast<float>(row.options.size());
    const float left =
        -(count * row.optionWidth + (count - 1.0f) * gap) / 2.0f + row.optionWidth / 2.0f;
    for (std::size_t i = 0; i < row.options.size(); ++i) {
        auto& [name, option] = row.options[i];
        const float x = left + static_cast<float>(i) * (row.optionWidth + gap);
        const OptionButton made =
            MakeOptionButton(name, box, {x, row.y}, row.optionWidth, row.labels[i], theme);
        Engine::Button* button = made.button;
        option.face = made.face;
        option.label = made.label;
        option.tick = made.tick;
        const std::size_t index = panel.options.size();
        panel.options.push_back(option);
        SettingsPanel* owner = &panel;
        button->onClick = [owner, index] { owner->PressOption(index); };
    }
}

// The rules in five lines, over the settings box; back (or Escape) returns to the settings.
void BuildHowToPlayPage(SettingsPanel& panel, Transform* backdrop, const Palette& theme) {
    Engine::Image* page =
        UiFactory::Image("HowToPlayPage", backdrop, {0, 0}, {900, 1400}, theme, &Palette::dialog);
    Transform* p = page->transform();
    UiFactory::Text("HowToPlayTitle", p, {0, 640}, {760, 130}, "How to play", 64, theme,
                    &Palette::dialogText);
    Engine::Text* rules =
        UiFactory::Text("HowToPlayText", p, {0, -10}, {880, 760}, SettingsPanel::kHowToPlayText, 29,
                        theme, &Palette::dialogText);
    rules->wrap = true;
    Engine::Button* back = DialogButton(SettingsPanel::kHowToPlayBackButton, p, {0, -580}, "BACK",
                                        &Palette::bin, theme);
    SettingsPanel* owner = &panel;
    back->onClick = [owner] { owner->CloseHowToPlay(); };
    panel.howToPlayPage = Hidden(page->gameObject());
    Modal(panel.howToPlayPage, back);
}

// The sound row: sound and music switches and the volume step, side by side under a caption.
void BuildSoundRow(Transform* box, float y, const Palette& theme) {
    UiFactory::Text("SoundCaption", box, {0, y + 100}, {760, 70}, "Sound", 36, theme,
                    &Palette::dialogText);
    Engine::SceneObject* row = UiFactory::Element("SoundOptions", box, {0, y}, {840, 100});
    auto* options = row->AddComponent<SoundOptions>();
    const float width = 260.0f;
    const float gap = 20.0f;
    auto add = [&](const char* name, float x, const char* label, void (SoundOptions::*press)()) {
        const OptionButton made =
            MakeOptionButton(name, &row->transform(), {x, 0}, width, label, theme);
        made.button->onClick = [options, press] { (options->*press)(); };
        return SoundOptions::Switch{made.face, made.label, made.tick,
                                    made.label->GetComponent<Engine::Text>()};
    };
    options->sound =
        add(SoundOptions::kSoundButton, -(width + gap), "Sound", &SoundOptions::PressSound);
    options->music = add(SoundOptions::kMusicButton, 0, "Music", &SoundOptions::PressMusic);
    options->volume =
        add(SoundOptions::kVolumeButton, width + gap, "Volume", &SoundOptions::PressVolume);
}

// The settings panel over a backdrop that takes every press behind it; built last so that it
// is drawn over every other panel.
void BuildSettingsPanel(Transform* canvas, const Palette& theme) {
    Engine::SceneObject* holder = UiFactory::Element("Settings", canvas, {0, 0}, {1080, 1920});
    auto* panel = holder->AddComponent<SettingsPanel>();
    Engine::Image* backdrop = Backdrop("SettingsPanel", &holder->transform(), 0.55f);
    panel->panel = backdrop->gameObject();
    Engine::Image* box = UiFactory::Image("SettingsBox", backdrop->transform(), {0, 0}, {900, 1400},
                                          theme, &Palette::dialog);
    Transform* b = box->transform();
    UiFactory::Text("SettingsTitle", b, {0, 640}, {760, 130}, "Settings", 64, theme,
                    &Palette::dialogText);
    BuildSoundRow(b, 440, theme);
    using S = AccessibilitySettings;
    BuildSettingsRow(*panel, b,
                     {"Colours",
                      200,
                      380,
                      {{"PaletteStandardButton", SetsTo(&S::colourBlind, false)},
                       {"PaletteColourBlindButton", SetsTo(&S::colourBlind, true)}},
                      {"Standard", "Colour-blind"}},
                     theme);
    BuildSettingsRow(*panel, b,
                     {"Contrast",
                      -60,
                      380,
                      {{"ContrastNormalButton", SetsTo(&S::highContrast, false)},
                       {"ContrastHighButton", SetsTo(&S::highContrast, true)}},
                      {"Normal", "High"}},
                     theme);
    BuildSettingsRow(*panel, b,
                     {"Text size",
                      -320,
                      240,
                      {{"TextScale100Button", SetsTo(&S::textScale, 100)},
                       {"TextScale125Button", SetsTo(&S::textScale, 125)},
                       {"TextScale150Button", SetsTo(&S::textScale, 150)}},
                      {"100%", "125%", "150%"}},
                     theme);
    // Its label is longer than a dialog button's, so it takes a smaller one.
    Engine::Button* howTo =
        UiFactory::Button(SettingsPanel::kHowToPlayButton, b, {-210, -455}, {400, 110}, theme,
                          &Palette::accent, "HOW TO PLAY", 32, &Palette::dialogText);
    howTo->onClick = [panel] { panel->OpenHowToPlay(); };
    panel->howToPlayButton = howTo->gameObject();
    Engine::Button* statistics =
        UiFactory::Button(StatisticsPanel::kOpenButton, b, {210, -455}, {400, 110}, theme,
                          &Palette::accent, "STATISTICS", 32, &Palette::dialogText);
    statistics->onClick = [] {
        if (StatisticsPanel::instance != nullptr)
            StatisticsPanel::instance->Open();
    };
    panel->statisticsButton = statistics->gameObject();
    Engine::Button* close =
        DialogButton(SettingsPanel::kCloseButton, b, {0, -590}, "CLOSE", &Palette::bin, theme);
    close->onClick = [panel] { panel->Close(); };
    BuildHowToPlayPage(*panel, backdrop->transform(), theme);
    // The digit keys choose its options while it is shown.
    Modal(Hidden(backdrop->gameObject()), close)->optionButton = [panel](std::size_t index) {
        return panel->OptionButton(index);
    };
}

}  // namespace

CanvasController& HudLayout::Build(const SceneConfig& config, Transform* screenLayer) {
    Engine::World* world = Engine::World::Current();
    Engine::SceneObject* canvasObject = world->CreateObject("Canvas");
    canvasObject->AddComponent<Engine::Canvas>();
    Transform* canvas = &canvasObject->transform();

    auto* hud = canvasObject->AddComponent<CanvasController>();
    hud->maxLevel = config.hud.maxLevel;
    hud->loopStartLevel = config.hud.loopStartLevel;
    hud->loopAfterLastLevel = config.hud.loopAfterLastLevel;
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

    BuildPlayHud(*hud, canvas, config, screenLayer);
    const Palette palette = config.StandardPalette();
    BuildDailyButton(*hud, palette);
    BuildGoalAndNotice(*hud, canvas, palette);
    BuildFinishPanels(*hud, canvas, palette);
    BuildOtherPanels(*hud, canvas, palette);
    BuildConfirmPanel(canvas, palette);
    BuildWinWords(*hud, palette);
    BuildWordsFoundPanel(*hud, canvas, palette);
    BuildDefinitionPanel(canvas, palette);
    BuildSettingsPanel(canvas, palette);
    StatisticsLayout::Build(canvas, palette);
    return *hud;
}

Engine::Image* HudLayout::PanelBackdrop(const std::string& name, Transform* parent, float alpha) {
    return Backdrop(name, parent, alpha);
}

}  // namespace Zephyrtiles
