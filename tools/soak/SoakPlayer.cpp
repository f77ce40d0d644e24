/*
 * Plays the game as a seeded random player whose choices become queued steps, carried out one per
 * call. BeforeFrame is the entry point: it asks Choose for more steps when the queue is empty,
 * then runs the front one. Choose settles on a pause, a planned move, a raised fail, a panel
 * button, a random touch, a tool or a wait. A tap on an object keeps the object and finds its
 * screen point when it runs, while a free touch stores its points when queued. The methods share
 * one random source, so adding or reordering draws changes everything that follows for a seed.
 */
#include "soak/SoakPlayer.h"

#include <ostream>

#include "board/GridElementHandler.h"
#include "board/GridManager.h"
#include "board/LetterHandler.h"
#include "core/EventManager.h"
#include "core/GameStates.h"
#include "core/LevelController.h"
#include "core/LevelManager.h"
#include "input/DealButtonController.h"
#include "input/TutorialManager.h"
#include "platform/input/Input.h"
#include "platform/input/TouchPoint.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/World.h"
#include "platform/time/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/ModalLayer.h"
#include "platform/ui/ModalPanel.h"
#include "soak/SoakTally.h"
#include "solver/AutoPlayer.h"
#include "solver/MovePlanner.h"
#include "solver/MoveTargets.h"
#include "solver/PlayerView.h"
#include "ui/CanvasController.h"
#include "ui/SettingsPanel.h"
#include "words/CheckButtonController.h"
#include "words/WordAreaManager.h"
#include "words/WordHandler.h"

namespace Zephyrtiles {

namespace {

using Engine::SceneObject;

// Shares of the choices, with the rest left to waiting: a random touch; a run of the planner's
// moves (each on a board at rest, with no random touch between them); a tool used on purpose (a
// strike, a few deals or a card thrown away) so that the tools run out and their purchase panels
// open. Each game draws its tool share from a range, so that some spend freely.
constexpr double kTouchShare = 0.45;
constexpr double kPlanShare = 0.20;
constexpr double kLeastToolShare = 0.04;
constexpr double kMostToolShare = 0.25;
constexpr int kMostPlannedMoves = 12;
// A run of planned moves waits for the board to come to rest in steps of kRestStep frames, up to
// four seconds.
constexpr int kRestStep = 4;
// Counts tries for a single move, since each move made sets the count back to 0: 60 waits of 4
// frames are 240 frames.
constexpr int kMostRestSteps = 60;
// A chance per choice, not per frame: about one choice in 200. Frames spent working through queued
// steps draw nothing.
constexpr double kPauseShare = 0.005;
// A failed level, raised through the hub as nothing in play raises it.
constexpr double kFailShare = 0.0015;
// With a panel shown, how often the next choice is one of its buttons.
constexpr double kPanelButtonShare = 0.35;
// Longest a card jumps, a deal included: the planner looks at a board at rest.
constexpr int kRestFrames = 32;

// The HUD's and the panels' buttons; the restart is weighted down, as it undoes the level.
struct CanvasButton {
    const char* name;
    // Relative to the sum of the table, which is 30: the restart comes up in 1 of 30 draws, a
    // weight of 3 in 1 of 10.
    int weight;
};
constexpr CanvasButton kCanvasButtons[] = {
    {"NextButton", 3},      {"RestartButton", 1},
    {"BuyHammerButton", 3}, {"CloseHammerPanelButton", 3},
    {"BuyLetterButton", 3}, {"CloseLetterPanelButton", 3},
    {"EndGameButton", 2},   {"RetryButton", 3},
    {"TipButton", 2},       {"OnboardingCloseButton", 3},
    {SettingsPanel::kGearButton, 1}, {SettingsPanel::kCloseButton, 3},
};

bool Shown(const SceneObject* object) {
    return object != nullptr && object->activeInHierarchy();
}

std::string PointText(glm::vec2 p) {
    return std::to_string(static_cast<int>(p.x)) + " " + std::to_string(static_cast<int>(p.y));
}

// What a press at the point lands on: the topmost button, else the nearest collider.
std::string PressText(glm::vec2 p) {
    // Reads the scene as it is before the press is queued, so the line tells what the touch was
    // about to meet. The card is looked up through the collider's parents because the collider may
    // sit on a child of the card.
    std::string text = "press " + PointText(p);
    if (const Engine::Button* button = Engine::EventSystem::ButtonAt(p))
        return text + " (button " + button->gameObject()->name + ")";
    const Engine::Camera* camera = Engine::Camera::main();
    Engine::RaycastHit hit;
    if (camera == nullptr ||
        !Engine::Physics::Raycast(camera->ScreenPointToRay(glm::vec3(p, 0.0f)), hit))
        return text;
    text += " (" + hit.tag() + " " + hit.gameObject()->name;
    if (const auto* card = hit.collider->GetComponentInParent<LetterHandler>())
        text += " '" + card->Letter + "' cell " + std::to_string(card->LastGridIndex) + " slot " +
                std::to_string(card->LastWordAreaIndex);
    return text + ")";
}

// Choose asks this before it goes further, because the methods below it use these instances
// without testing them again.
bool LevelLoaded() {
    return LevelManager::instance != nullptr && LevelManager::instance->currentLevel != nullptr &&
           LevelController::instance != nullptr && GridManager::Instance != nullptr &&
           WordAreaManager::Instance != nullptr && CanvasController::instance != nullptr;
}

}  // namespace

SoakPlayer::SoakPlayer(std::uint32_t seed) {
    // The same seed gives the same draws, but a run repeats only with the same standard library,
    // as the algorithms of the distributions are left to it. The tool share takes the first draw,
    // ahead of any choice.
    std::seed_seq sequence{seed, 0x50A4u};
    _rng.seed(sequence);
    _toolShare = std::uniform_real_distribution<double>(kLeastToolShare, kMostToolShare)(_rng);
}

void SoakPlayer::Trace(const std::string& line) {
    // The frame count is raised by one because lines are written ahead of the frame they act on.
    // Callers build the text even when no trace is set.
    if (_trace != nullptr)
        *_trace << "frame " << Engine::Time::frameCount + 1 << ": " << line << "\n";
}

bool SoakPlayer::Chance(double p) {
    return std::uniform_real_distribution<double>(0.0, 1.0)(_rng) < p;
}

int SoakPlayer::Between(int low, int high) {
    // Both ends are included, and low must not be above high.
    return std::uniform_int_distribution<int>(low, high)(_rng);
}

glm::vec2 SoakPlayer::RandomScreenPoint() {
    std::uniform_real_distribution<float> x(0.0f, static_cast<float>(Engine::Screen::width));
    std::uniform_real_distribution<float> y(0.0f, static_cast<float>(Engine::Screen::height));
    // The braces fix the order of the draws, x before y, which keeps a seed's points the same.
    return {x(_rng), y(_rng)};
}

glm::vec2 SoakPlayer::Jitter(glm::vec2 point) {
    std::uniform_real_distribution<float> offset(-8.0f, 8.0f);
    // Shifts the point by up to 8 pixels on each axis, so a press aimed at something small may
    // land beside it; PressText reports what is really there.
    return point + glm::vec2(offset(_rng), offset(_rng));
}

void SoakPlayer::QueueTap(SceneObject* object) {
    // A null object queues nothing, so callers can pass on a failed lookup; the choice then costs
    // a frame without a touch.
    if (object == nullptr)
        return;
    Step step;
    step.kind = StepKind::TapObject;
    step.object = object;
    step.frames = Between(1, 3);
    _steps.push_back(step);
}

void SoakPlayer::QueueTouch(glm::vec2 point) {
    _steps.push_back(Step{StepKind::Press, point, nullptr, 0});
    const int hold = Between(0, 4);
    // A wait step takes at least one frame even with a count of 0, so no hold means no step. With
    // a hold of 3 and a slide the touch takes six frames: press, three waits, move, release.
    if (hold > 0)
        _steps.push_back(Step{StepKind::Wait, {}, nullptr, hold});
    // Now and then the finger slides before it lifts; only where it began counts.
    const glm::vec2 end = Chance(0.15) ? RandomScreenPoint() : point;
    if (end != point)
        _steps.push_back(Step{StepKind::Move, end, nullptr, 0});
    _steps.push_back(Step{StepKind::Release, end, nullptr, 0});
}

void SoakPlayer::QueueWait(int frames) {
    _steps.push_back(Step{StepKind::Wait, {}, nullptr, frames});
}

SceneObject* SoakPlayer::RandomCard() {
    std::vector<SceneObject*> cards;
    for (const GridElementHandler* cell : GridManager::Instance->GridElementHandlers) {
        // Takes the whole stack, covered cards included, so a touch may be aimed at a card that
        // lies under others.
        for (LetterHandler* card : cell->WordCards) cards.push_back(card->gameObject());
    }
    for (const WordHandler* slot : WordAreaManager::Instance->WordHandlers) {
        for (Engine::Transform* child : slot->transform()->children()) {
            if (child->gameObject()->GetComponent<LetterHandler>() != nullptr)
                cards.push_back(child->gameObject());
        }
    }
    return Pick(cards);
}

SceneObject* SoakPlayer::RandomSlot() {
    std::vector<SceneObject*> slots;
    for (WordHandler* slot : WordAreaManager::Instance->WordHandlers)
        slots.push_back(slot->gameObject());
    return Pick(slots);
}

SceneObject* SoakPlayer::RandomLock() {
    std::vector<SceneObject*> locks;
    for (const GridElementHandler* cell : GridManager::Instance->GridElementHandlers) {
        if (cell->IsActive && cell->IsLock && Shown(cell->LockHandler))
            locks.push_back(cell->LockHandler);
    }
    return Pick(locks);
}

SceneObject* SoakPlayer::RandomCanvasButton() {
    int total = 0;
    for (const CanvasButton& button : kCanvasButtons) total += button.weight;
    // Walks the table, taking off each weight passed. A draw of 5 becomes 2 after NextButton (3)
    // and 1 after RestartButton (1), which is below 3, so BuyHammerButton is picked.
    int draw = Between(0, total - 1);
    for (const CanvasButton& button : kCanvasButtons) {
        if (draw < button.weight)
            return Engine::World::Current()->Find(button.name);
        draw -= button.weight;
    }
    return nullptr;
}

SceneObject* SoakPlayer::ShownPanelButton() {
    const Engine::ModalPanel* top = Engine::ModalLayer::Top();
    if (top == nullptr)
        return nullptr;
    std::vector<SceneObject*> buttons;
    // A copy, so that adding the exits leaves the panel's own list as it was.
    std::vector<SceneObject*> all = top->actionButtons;
    for (SceneObject* exit : top->Exits()) all.push_back(exit);
    for (SceneObject* button : all) {
        if (Shown(button))
            buttons.push_back(button);
    }
    return Pick(buttons);
}

void SoakPlayer::RandomTouch() {
    // The bounds are running totals out of 100: cards get 30, slots 14, the deal and check buttons
    // 7 each, and so on. Draws from 88 to 99 name no target and fall to a random point, as does a
    // target that has no touch point.
    const int draw = Between(0, 99);
    SceneObject* target = nullptr;
    if (draw < 30)
        target = RandomCard();
    else if (draw < 44)
        target = RandomSlot();
    else if (draw < 51)
        target = Engine::World::Current()->Find("DealButton");
    else if (draw < 58)
        target = Engine::World::Current()->Find("CheckButton");
    else if (draw < 64)
        target = Engine::World::Current()->Find("HammerButton");
    else if (draw < 68)
        target = RandomLock();
    else if (draw < 74)
        target = Engine::World::Current()->Find("Bin");
    else if (draw < 88)
        target = RandomCanvasButton();
    glm::vec2 point;
    if (target == nullptr || !Engine::TouchPoint::Of(target, point))
        point = RandomScreenPoint();
    else
        point = Jitter(point);
    QueueTouch(point);
}

void SoakPlayer::UseTool() {
    Engine::World* world = Engine::World::Current();
    std::vector<SceneObject*> slotCards;
    for (const WordHandler* slot : WordAreaManager::Instance->WordHandlers) {
        if (slot->IsFull && slot->CurrentLetterHandler != nullptr)
            slotCards.push_back(slot->CurrentLetterHandler->gameObject());
    }
    switch (Between(0, 2)) {
        case 0:
            QueueTap(world->Find("HammerButton"));
            QueueTap(Pick(slotCards));
            break;
        case 1:
            // The count is drawn once, when the loop starts. Each deal takes a press, a hold of 1
            // to 3 frames, a release and the wait, so eight deals last at most 8 * 25 = 200
            // frames.
            for (int i = Between(2, 8); i > 0; --i) {
                QueueTap(world->Find("DealButton"));
                QueueWait(Between(10, 20));
            }
            break;
        default:
            QueueTap(RandomCard());
            QueueTap(world->Find("Bin"));
            break;
    }
}

bool SoakPlayer::TutorialTap() {
    const TutorialManager* tutorial = TutorialManager::Instance;
    const int step = tutorial->TutorialStepCount;
    auto card = [](const std::string& letter) -> SceneObject* {
        for (LetterHandler* handler :
             Engine::World::Current()->FindObjectsOfType<LetterHandler>()) {
            // Several cards may show the same letter; the first that can be touched and is not on
            // its way out is taken.
            if (handler->IsColliderOn() && handler->Letter == letter && !handler->IsLeaving())
                return handler->gameObject();
        }
        return nullptr;
    };
    SceneObject* target = nullptr;
    switch (step) {
        case 1:
            target = card(tutorial->FirstLetter);
            break;
        case 3:
        case 7:
            target = card(tutorial->SecondLetter);
            break;
        case 5:
        case 8:
            target = card(tutorial->ThirdLetter);
            break;
        case 2:
        case 4:
        case 6: {
            const auto& slots = WordAreaManager::Instance->WordHandlers;
            // Steps 2, 4 and 6 give slots 0, 1 and 2, filled in turn by the cards tapped in steps
            // 1, 3 and 5.
            const auto index = static_cast<std::size_t>(step / 2 - 1);
            target = index < slots.size() ? slots[index]->gameObject() : nullptr;
            break;
        }
        case 9:
            target = Engine::World::Current()->Find("CheckButton");
            break;
        default:
            break;
    }
    // With no target the move fails and Choose tries again after a short wait, so a card that
    // cannot be touched yet only delays the run.
    if (target == nullptr)
        return false;
    QueueTap(target);
    return true;
}

bool SoakPlayer::PlannedMove() {
    // False means no move could be made yet, which Choose answers by waiting. The planner is asked
    // only when the game is in play, the last press is at least kRestFrames old, both buttons are
    // free and no card is leaving.
    if (LevelController::instance->currentGameState != GameStates::Start ||
        _framesSinceTouch < kRestFrames || !DealButtonController::Instance->CanPress ||
        !CheckButtonController::Instance->CanPress || AutoPlayer::CardLeaving())
        return false;
    const LevelDatas& record = LevelManager::instance->currentLevel->LevelDatas;
    if (record.LevelIndex == 1 && !TutorialManager::Instance->TutorialDone)
        return TutorialTap();
    const Move move = MovePlanner().NextMove(PlayerView::FromGame());
    Trace("planned: " + move.Describe());
    if (move.kind == Move::Kind::Wait) {
        // Returning true makes this wait count as one of the run's moves, so a planner that keeps
        // waiting still uses up the run.
        QueueWait(5);
        return true;
    }
    if (move.kind == Move::Kind::None) {
        // Nothing left that can win this level: start it again.
        QueueTap(Engine::World::Current()->Find("RestartButton"));
        return true;
    }
    const std::vector<MoveTargets::Target> targets = MoveTargets::For(move);
    for (const MoveTargets::Target& target : targets) QueueTap(target.object);
    return !targets.empty();
}

void SoakPlayer::Choose(Engine::World& world, SoakTally& tally) {
    if (Chance(kPauseShare)) {
        // As the window does when it loses focus: the notification, frames on, then back.
        Trace("pause");
        world.SendApplicationPause(true);
        tally.CountPause();
        QueueWait(Between(1, 30));
        // The wait and the resume go in together, so no other choice can come between the pause
        // and its end.
        _steps.push_back(Step{StepKind::Resume, {}, nullptr, 0});
        return;
    }
    if (!LevelLoaded()) {
        QueueWait(1);
        return;
    }
    const GameStates state = LevelController::instance->currentGameState;
    // A run in progress comes before the other choices, which keeps random touches out of it. It
    // ends when its moves are used up, when the 61st try in a row for a move fails, or at once
    // when a try fails outside the Start state.
    if (_plannedLeft > 0) {
        if (PlannedMove()) {
            --_plannedLeft;
            _restWait = 0;
        } else if (++_restWait > kMostRestSteps || state != GameStates::Start) {
            _plannedLeft = 0;
        } else {
            QueueWait(kRestStep);
        }
        return;
    }
    if (state == GameStates::Start && Chance(kFailShare)) {
        Trace("fail raised through the hub");
        EventManager::instance->FinishLevel(false);
        return;
    }
    // The other 65 in 100 choices go on to the general draw, so touches are also tried elsewhere
    // while a panel is shown.
    if (SceneObject* button = ShownPanelButton(); button != nullptr && Chance(kPanelButtonShare)) {
        QueueTap(button);
        return;
    }
    const double draw = std::uniform_real_distribution<double>(0.0, 1.0)(_rng);
    if (draw < kTouchShare) {
        RandomTouch();
        return;
    }
    if (draw < kTouchShare + kPlanShare) {
        // Queues no step itself; the first planned move is tried at the next choice.
        _plannedLeft = Between(1, kMostPlannedMoves);
        _restWait = 0;
        return;
    }
    if (draw < kTouchShare + kPlanShare + _toolShare) {
        UseTool();
        return;
    }
    QueueWait(Between(1, 20));
}

void SoakPlayer::BeforeFrame(Engine::World& world, SoakTally& tally) {
    ++_framesSinceTouch;
    // Objects that a queued step names died with their scene.
    if (world.sceneLoadCount() != _stepsScene) {
        // Only taps hold an object. Releases, waits and a pending resume stay queued, so a touch
        // or a pause begun in the old scene still gets its end.
        std::erase_if(_steps, [](const Step& step) { return step.kind == StepKind::TapObject; });
        _stepsScene = world.sceneLoadCount();
    }
    if (_steps.empty())
        Choose(world, tally);
    // Still empty when Choose only started a run, raised a fail or found nothing to tap; the frame
    // then passes without input.
    if (_steps.empty())
        return;
    Step& step = _steps.front();
    switch (step.kind) {
        case StepKind::Press:
            Trace(PressText(step.point));
            Engine::Input::QueuePress(step.point);
            _framesSinceTouch = 0;
            _steps.pop_front();
            break;
        case StepKind::Move:
            Trace("move " + PointText(step.point));
            Engine::Input::QueueMove(step.point);
            _steps.pop_front();
            break;
        case StepKind::Release:
            Trace("release " + PointText(step.point));
            Engine::Input::QueueRelease(step.point);
            _steps.pop_front();
            break;
        case StepKind::Wait:
            // A count of n takes n frames, this one included.
            if (--step.frames <= 0)
                _steps.pop_front();
            break;
        case StepKind::Resume:
            Trace("resume");
            world.SendApplicationPause(false);
            _steps.pop_front();
            break;
        case StepKind::TapObject: {
            // The point is taken now: the object may have moved since the tap was planned.
            const SceneObject* object = step.object;
            const int hold = step.frames;
            // Ends the life of the step that the reference names, which is why its object and hold
            // were copied first.
            _steps.pop_front();
            glm::vec2 point;
            if (!Engine::TouchPoint::Of(object, point))
                break;
            point = Jitter(point);
            Trace(PressText(point) + " aimed at " + object->name);
            Engine::Input::QueuePress(point);
            _framesSinceTouch = 0;
            // Pushed to the front in reverse, so that the hold runs first, then the release, and
            // both come before later steps such as the second tap of a tool.
            _steps.push_front(Step{StepKind::Release, point, nullptr, 0});
            _steps.push_front(Step{StepKind::Wait, {}, nullptr, hold});
            break;
        }
    }
}

}  // namespace Zephyrtiles
