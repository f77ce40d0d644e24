#include "scenes/GameScenes.h"

#include "board/GridManager.h"
#include "board/LetterPoolManager.h"
#include "core/AppActivationController.h"
#include "core/EventManager.h"
#include "core/GameManager.h"
#include "core/GamePresets.h"
#include "core/GameStarter.h"
#include "core/LevelController.h"
#include "core/LevelManager.h"
#include "data/DataManager.h"
#include "platform/render/Camera.h"
#include "platform/scene/World.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "scenes/BoardPrefabs.h"
#include "scenes/UiFactory.h"
#include "ui/CanvasController.h"

namespace Zephyrtiles {

namespace {

void BuildBootScene() {
    Engine::World* world = Engine::World::Current();
    world->CreateObject("GameStarter")->AddComponent<GameStarter>();
    world->CreateObject("GamePresets")->AddComponent<GamePresets>();
    world->CreateObject("AppActivationController")->AddComponent<AppActivationController>();
}

void BuildCamera(const SceneConfig& config) {
    // One world unit is a hundred canvas units: the frame is 10.8 x 19.2 units.
    Engine::SceneObject* object = Engine::World::Current()->CreateObject("Main Camera");
    object->tag = "MainCamera";
    object->transform().localPosition = glm::vec3(0.0f, 20.0f, 0.0f);
    auto* camera = object->AddComponent<Engine::Camera>();
    camera->orthographicSize = 9.6f;
    camera->backgroundColor = config.theme.background;
}

void BuildManagers(const GameAssets& assets, const SceneConfig& config) {
    Engine::World* world = Engine::World::Current();
    // The hub first: every other component subscribes to it in its Awake.
    world->CreateObject("EventManager")->AddComponent<EventManager>();
    world->CreateObject("LevelController")->AddComponent<LevelController>();
    world->CreateObject("GameManager")->AddComponent<GameManager>();

    auto* levelManager = world->CreateObject("LevelManager")->AddComponent<LevelManager>();
    levelManager->levels = assets.levels;
    levelManager->GridData = assets.gridData;
    levelManager->WordAreaData = assets.wordAreaData;

    auto* data = world->CreateObject(config.data.saveBaseName)->AddComponent<DataManager>();
    data->alphabetText.assign(config.data.alphabet.begin(), config.data.alphabet.end());
    data->LetterColor = config.data.letterColor;

    // The board: the cells are created under the container when the level is built, and the
    // letter cards wait in the pool, hidden, where new cards also start from.
    const SceneConfig::Board& board = config.board;
    Engine::SceneObject* poolObject = world->CreateObject("LetterPoolManager");
    poolObject->transform().localPosition = board.poolPosition;
    BoardPrefabs::SetUpPool(*poolObject->AddComponent<LetterPoolManager>(), board);
    Engine::SceneObject* container = world->CreateObject("DealingGridContainer");
    container->transform().localPosition = board.containerPosition;
    container->transform().localScale = glm::vec3(board.containerScale);
    BoardPrefabs::SetUpGridManager(*world->CreateObject("GridManager")->AddComponent<GridManager>(),
                                   board, assets.gridData->CellSize, &container->transform());
}

void BuildGameScene(const GameAssets& assets, const SceneConfig& config) {
    BuildCamera(config);
    BuildManagers(assets, config);
    GameScenes::BuildHud(config);
}

}  // namespace

void GameScenes::BuildHud(const SceneConfig& config) {
    Engine::World* world = Engine::World::Current();
    Engine::SceneObject* canvasObject = world->CreateObject("Canvas");
    canvasObject->AddComponent<Engine::Canvas>();
    Engine::Transform* canvas = &canvasObject->transform();
    const SceneConfig::Theme& theme = config.theme;

    auto* hud = canvasObject->AddComponent<CanvasController>();
    hud->maxLevel = config.hud.maxLevel;
    hud->loopStartLevel = config.hud.loopStartLevel;
    hud->isFixedLevel = config.hud.isFixedLevel;
    hud->fixedLevel = config.hud.fixedLevel;
    hud->hasLevelInfo = config.hud.hasLevelInfo;
    hud->hasLevelSlider = config.hud.hasLevelSlider;
    hud->hasCurrency = config.hud.hasCurrency;

    Engine::SceneObject* gamePanel = UiFactory::Element("GamePanel", canvas, {0, 0}, {1080, 1920});
    Engine::Transform* game = &gamePanel->transform();
    hud->gamePanel = gamePanel;
    hud->levelInfo =
        UiFactory::Text("LevelInfo", game, {0, 860}, {600, 90}, "Level 1", 64, theme.hudText);

    Engine::SceneObject* slider = UiFactory::Element("LevelSlider", game, {0, 770}, {620, 56});
    hud->levelSlider = slider;
    UiFactory::Image("SliderBack", &slider->transform(), {0, 0}, {620, 44}, theme.sliderBack);
    hud->sliderFillImage =
        UiFactory::Image("SliderFill", &slider->transform(), {0, 0}, {612, 36}, theme.sliderFill);
    hud->sliderFillImage->type = Engine::Image::Type::Filled;
    hud->sliderFillImage->fillAmount = 0.0f;
    hud->sliderLevelText = UiFactory::Text("SliderLevelText", &slider->transform(), {0, 0},
                                           {600, 44}, "LEVEL 1", 30, theme.hudText);

    Engine::Image* currency =
        UiFactory::Image("CurrencyCounter", game, {350, 860}, {300, 80}, theme.panel);
    hud->currencyObj = currency->gameObject();
    Engine::Image* coin =
        UiFactory::Image("CoinTarget", currency->transform(), {-105, 0}, {60, 60}, theme.accent);
    coin->sprite = "coin";
    hud->ParticleTarget = coin->transform();
    hud->currencyText = UiFactory::Text("CurrencyText", currency->transform(), {30, 0}, {200, 70},
                                        "0", 46, theme.hudText);

    // Panels shown by the finish and onboarding flows; hidden while playing.
    auto panel = [&](const std::string& name) {
        Engine::Image* p = UiFactory::Image(name, canvas, {0, 0}, {900, 900}, theme.panel);
        p->gameObject()->SetActive(false);
        return p->gameObject();
    };
    hud->finishPanel = panel("FinishPanel");
    hud->winPanel = panel("WinPanel");
    hud->failPanel = panel("FailPanel");
    hud->winCurrencyText = UiFactory::Text("WinCurrencyText", &hud->winPanel->transform(),
                                           {0, -100}, {600, 90}, "0", 64, theme.accent);
    hud->endlessTutorialPanel = panel("EndlessTutorialPanel");
    hud->horizontalTutorialPanel = panel("HorizontalTutorialPanel");
    Engine::Image* tutorial =
        UiFactory::Image("TutorialPanel", canvas, {0, 0}, {140, 140}, glm::vec4(0.0f));
    tutorial->gameObject()->SetActive(false);
    hud->tutorialPanel = tutorial->gameObject();
    Engine::Image* hand =
        UiFactory::Image("TutorialHand", canvas, {0, 0}, {140, 140}, glm::vec4(1.0f));
    hand->sprite = "hand";
    hand->gameObject()->SetActive(false);
    hud->clickedTutorialPanel = hand->gameObject();
}

void GameScenes::Register(Engine::World& world, const GameAssets& assets,
                          const SceneConfig& config) {
    world.RegisterScene(kBootScene, [] { BuildBootScene(); });
    world.RegisterScene(kGameScene, [&assets, &config] { BuildGameScene(assets, config); });
}

}  // namespace Zephyrtiles
