/*
 * Builds the row of buttons under the word area, the strip behind the slots, and the objects that
 * handle their input. Build makes each button from the same few helpers: RoundButton gives the
 * tagged touch target, Face, Label and Icon give the look, and CountBadge returns the text that a
 * controller then keeps. Each coloured part gets its colour from the standard palette at once, and
 * also a ThemeStyle that knows which palette role it plays. State shown on the hammer and check
 * buttons is asked for through callbacks that look up the controllers' shared instances when
 * called, so the order in which the controllers are made does not matter to them.
 */
#include "scenes/ControlsLayout.h"

#include <string>

#include "input/DealButtonController.h"
#include "input/HammerController.h"
#include "input/InteractionController.h"
#include "input/KeyboardController.h"
#include "input/TutorialManager.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextMesh.h"
#include "platform/scene/World.h"
#include "ui/ButtonStateView.h"
#include "ui/StateMark.h"
#include "ui/ThemeStyle.h"
#include "words/CheckButtonController.h"

namespace Zephyrtiles {

namespace {

// Shared by the faces and the touch targets, so that they match. The closest buttons of the row
// are 2.05 apart (-3.1 to -1.05), which leaves 0.55 between their edges; a size above 2.05 would
// make the targets overlap.
constexpr float kButtonSize = 1.5f;

// The touch target: a tagged collider, named by its tag.
Engine::SceneObject* RoundButton(const std::string& tag, float x, Engine::Transform* layer) {
    Engine::World* world = Engine::World::Current();
    Engine::SceneObject* button = world->CreateObject(tag, layer);
    button->tag = tag;
    // Local to `layer`, so the row keeps its place on screen when the layer undoes the board's
    // framing.
    button->transform().SetLocalPosition(glm::vec3(x, 0.0f, ControlsLayout::kRowZ));
    auto* collider = button->AddComponent<Engine::BoxCollider>();
    collider->size = glm::vec3(kButtonSize, 0.3f, kButtonSize);
    return button;
}

// `fill` names a member of Palette, not a colour. It is read from `palette` for the colour the
// button starts with, and handed to ThemeStyle as the role to follow. The object given here need
// not be the one with the collider: the hammer passes a child.
Engine::MeshRenderer* Face(Engine::SceneObject* object, const Palette& palette, PaletteRole fill) {
    auto* mesh = object->AddComponent<Engine::MeshRenderer>();
    mesh->shape = Engine::MeshShape::Button;
    mesh->SetSize(glm::vec2(kButtonSize));
    mesh->material.color = palette.*fill;
    ThemeStyle::Attach(object, fill, nullptr);
    return mesh;
}

Engine::TextMesh* Label(Engine::SceneObject* parent, const std::string& text, float size,
                        const Palette& palette, float z = 0.0f) {
    Engine::SceneObject* label =
        Engine::World::Current()->CreateObject("Label", &parent->transform());
    // Just above the face, which lies at 0, and above an icon at 0.04. `z` shifts the text up or
    // down the button, so two labels can share one face.
    label->transform().SetLocalPosition(glm::vec3(0.0f, 0.05f, z));
    auto* mesh = label->AddComponent<Engine::TextMesh>();
    mesh->text = text;
    mesh->characterSize = size;
    mesh->color = palette.buttonText;
    ThemeStyle::Attach(label, nullptr, &Palette::buttonText, nullptr, ThemeStyle::TextSize::Fixed);
    return mesh;
}

// Gets no ThemeStyle, unlike the face and the label: a picture keeps its own colours under every
// theme.
void Icon(Engine::SceneObject* parent, const std::string& sprite, float size, float z = 0.0f) {
    Engine::SceneObject* icon =
        Engine::World::Current()->CreateObject("Icon", &parent->transform());
    icon->transform().SetLocalPosition(glm::vec3(0.0f, 0.04f, z));
    auto* picture = icon->AddComponent<Engine::SpriteRenderer>();
    picture->sprite = sprite;
    picture->size = glm::vec2(size);
}

// A badge at the button's corner with the text that shows the uses left.
Engine::TextMesh* CountBadge(Engine::SceneObject* button, const std::string& textName,
                             const Palette& theme) {
    Engine::World* world = Engine::World::Current();
    Engine::SceneObject* badge = world->CreateObject("CountBadge", &button->transform());
    // The button reaches 0.75 from its centre. A disc of 0.5 centred at 0.55 spans 0.30 to 0.80,
    // so it overhangs the edge by 0.05; its height of 0.06 puts it over the labels at 0.05.
    badge->transform().SetLocalPosition(glm::vec3(0.55f, 0.06f, 0.55f));
    auto* disc = badge->AddComponent<Engine::MeshRenderer>();
    disc->shape = Engine::MeshShape::Circle;
    disc->SetSize(glm::vec2(0.5f));
    disc->material.color = theme.panel;
    ThemeStyle::Attach(badge, &Palette::panel, nullptr);
    Engine::SceneObject* count = world->CreateObject(textName, &badge->transform());
    count->transform().SetLocalPosition(glm::vec3(0.0f, 0.01f, 0.0f));
    auto* text = count->AddComponent<Engine::TextMesh>();
    text->characterSize = 0.3f;
    text->color = theme.hudText;
    ThemeStyle::Attach(count, nullptr, &Palette::hudText, nullptr, ThemeStyle::TextSize::Fixed);
    // The badge shows no number yet: the controller that receives this text has to write it.
    return text;
}

// The hammer button: its collider stays put while the part that shows it (ButtonMesh) is pressed
// down during hammer mode; the badge shows the uses left.
void BuildHammer(const SceneConfig& config, const Palette& theme, Engine::Transform* layer) {
    Engine::World* world = Engine::World::Current();
    Engine::SceneObject* hammer = RoundButton("HammerButton", ControlsLayout::kHammerX, layer);
    // The face and icon go on this child and not on the button, because the controller moves only
    // the child and the collider must not follow it.
    Engine::SceneObject* mesh = world->CreateObject("ButtonMesh", &hammer->transform());
    Face(mesh, theme, &Palette::hammerButton);
    Icon(mesh, "hammer", 0.8f, 0.1f);

    Engine::TextMesh* text = CountBadge(hammer, "CountText", theme);

    // Hammer mode rings the button in the selection's colour, as a selected card is ringed.
    Engine::SceneObject* ring = world->CreateObject("HammerModeRing", &hammer->transform());
    // Below the face, which hides its middle. The disc is 1.5 x 1.24 = 1.86 wide, so a rim of 0.18
    // shows around the button. It hangs from the button and not from ButtonMesh, so it stays still
    // when that is pressed.
    ring->transform().SetLocalPosition(glm::vec3(0.0f, -0.05f, 0.0f));
    auto* disc = ring->AddComponent<Engine::MeshRenderer>();
    disc->shape = Engine::MeshShape::Circle;
    disc->SetSize(glm::vec2(kButtonSize * 1.24f));
    ThemeStyle::Attach(ring, &Palette::selection, nullptr);
    ring->SetActive(false);
    // On the button, which stays active, since the ring it shows and hides starts inactive.
    auto* mark = hammer->AddComponent<StateMark>();
    mark->mark = ring;
    // The instance is looked up at each call and not captured: Build makes the
    // InteractionController only after the hammer. While there is none, the ring stays hidden.
    mark->shownWhile = [] {
        return InteractionController::instance != nullptr &&
               InteractionController::instance->IsHammerActive;
    };

    auto* controller = hammer->AddComponent<HammerController>();
    controller->_animScaleSize = config.input.hammerAnimScaleSize;
    controller->_animDuration = config.input.hammerAnimDuration;
    controller->ButtonMesh = mesh;
    controller->CountText = text;
    controller->TotalHammerCount = config.input.TotalHammerCount;
    controller->ExtraHammerCount = config.input.ExtraHammerCount;
    controller->ExtraHammerStartCost = config.input.ExtraHammerStartCost;
    controller->ExtraHammerCostIncreaseFactor = config.input.ExtraHammerCostIncreaseFactor;
}

// The check button shows itself disabled, with a padlock, while a press would complete nothing:
// no word from the first slot that the check takes, or a press still running.
void ShowCheckState(Engine::SceneObject* check, Engine::TextMesh* label) {
    Engine::SceneObject* badge =
        Engine::World::Current()->CreateObject("DisabledBadge", &check->transform());
    // The same corner as a count badge, which this button does not have, so the two never meet.
    badge->transform().SetLocalPosition(glm::vec3(0.55f, 0.08f, 0.55f));
    auto* padlock = badge->AddComponent<Engine::SpriteRenderer>();
    padlock->sprite = "lock";
    padlock->size = glm::vec2(0.5f);
    badge->SetActive(false);
    auto* view = check->AddComponent<ButtonStateView>();
    // Both ThemeStyles are looked up, not made: Face attached the first to the button and Label
    // the second to the text's own object. Call this only after both, or the view has nothing to
    // recolour.
    view->face = check->GetComponent<ThemeStyle>();
    view->enabledFill = &Palette::checkButton;
    view->label = label->gameObject()->GetComponent<ThemeStyle>();
    view->enabledText = &Palette::buttonText;
    view->badge = badge;
    // Asked at call time, like the hammer's ring, but with the opposite answer when there is no
    // controller: the button then shows itself enabled.
    view->isEnabled = [] {
        const CheckButtonController* button = CheckButtonController::Instance;
        return button == nullptr || button->CanComplete();
    };
}

}  // namespace

void ControlsLayout::Build(const SceneConfig& config, Engine::Transform* layer) {
    // Gives the colours for the first look only; the roles passed to ThemeStyle are what a change
    // of theme goes by.
    const Palette theme = config.StandardPalette();
    // The stock area: a strip just under the word area's slots, on the row where their container
    // puts them; x centres it on the shipped seven slots.
    const glm::vec3 slots = config.wordArea.containerPosition;
    // Placed from the word area's own position and not from kRowZ, so it follows the slots if the
    // scene values move them. The 0.2 taken off the height puts it underneath them.
    Engine::SceneObject* strip = Engine::World::Current()->CreateObject("StockArea", layer);
    strip->transform().SetLocalPosition(glm::vec3(0.05f, slots.y - 0.2f, slots.z));
    auto* stripMesh = strip->AddComponent<Engine::MeshRenderer>();
    stripMesh->shape = Engine::MeshShape::Card;
    stripMesh->SetSize(glm::vec2(kStockAreaWidth, kStockAreaHeight));
    stripMesh->material.color = theme.stockArea;
    ThemeStyle::Attach(strip, &Palette::stockArea, nullptr);

    Engine::SceneObject* deal = RoundButton("DealButton", kDealX, layer);
    Face(deal, theme, &Palette::dealButton);
    // Two labels on one face: the plus at 0.1, slightly above the centre, and the word at -0.45,
    // still inside the lower edge at -0.75.
    Label(deal, "+", 0.9f, theme, 0.1f);
    Label(deal, "DEAL", 0.26f, theme, -0.45f);
    auto* dealButton = deal->AddComponent<DealButtonController>();
    dealButton->_animScaleSize = config.input.dealAnimScaleSize;
    dealButton->_animDuration = config.input.dealAnimDuration;
    // The text's name differs from the hammer's "CountText", so the two counters can be told apart
    // by name.
    dealButton->CountText = CountBadge(deal, "DealCountText", theme);
    dealButton->TotalLetterCount = config.input.TotalLetterCount;
    dealButton->ExtraLetterCount = config.input.ExtraLetterCount;
    dealButton->ExtraLetterStartCost = config.input.ExtraLetterStartCost;
    dealButton->ExtraLetterCostIncreaseFactor = config.input.ExtraLetterCostIncreaseFactor;

    BuildHammer(config, theme, layer);

    // No controller is added here: the bin is a face with a tag and a collider, and whatever
    // handles the touch has to recognise it by the tag.
    Engine::SceneObject* bin = RoundButton("Bin", kBinX, layer);
    Face(bin, theme, &Palette::bin);
    Icon(bin, "bin", 0.8f);

    Engine::SceneObject* check = RoundButton("CheckButton", kCheckX, layer);
    Face(check, theme, &Palette::checkButton);
    Engine::TextMesh* checkLabel = Label(check, "CHECK", 0.3f, theme);
    auto* checkButton = check->AddComponent<CheckButtonController>();
    checkButton->_animScaleSize = config.check.animScaleSize;
    checkButton->_animDuration = config.check.animDuration;
    ShowCheckState(check, checkLabel);

    // These have no place on screen, so they are made at the root and not under `layer`. The
    // hammer's ring starts to work once the first of them has set its instance.
    Engine::World* world = Engine::World::Current();
    world->CreateObject("InteractionController")->AddComponent<InteractionController>();
    world->CreateObject("KeyboardController")->AddComponent<KeyboardController>();
    auto* tutorial = world->CreateObject("TutorialManager")->AddComponent<TutorialManager>();
    // The delay and the letters come from the scene values, so the tutorial's letters can be
    // changed together with the level data that deals them.
    tutorial->TutorialStartDelay = config.input.TutorialStartDelay;
    tutorial->FirstLetter = config.input.FirstLetter;
    tutorial->SecondLetter = config.input.SecondLetter;
    tutorial->ThirdLetter = config.input.ThirdLetter;
}

}  // namespace Zephyrtiles
