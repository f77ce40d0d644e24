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
#include "core/PlayerProgress.h"
#include "core/PlayerStatistics.h"
#include "core/SceneIndex.h"
#include "data/DataManager.h"
#include "data/LetterText.h"
#include "platform/render/Camera.h"
#include "platform/scene/World.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "scenes/BoardFraming.h"
#include "scenes/BoardPrefabs.h"
#include "scenes/ControlsLayout.h"
#include "scenes/EffectPrefabs.h"
#include "scenes/HudLayout.h"
#include "scenes/WordAreaPrefabs.h"
#include "ui/CanvasController.h"
#include "ui/DefinitionPanel.h"
#include "ui/SoundManager.h"
#include "ui/ThemeManager.h"
#include "words/FoundWordList.h"
#include "words/VocabularyController.h"

namespace Zephyrtiles {

namespace {

void BuildBootScene() {
    Engine::World* world = Engine::World::Current();
    world->CreateObject("GameStarter")->AddComponent<GameStarter>();
    world->CreateObject("GamePresets")->AddComponent<GamePresets>();
    world->CreateObject("AppActivationController")->AddComponent<AppActivationController>();
}

Engine::Camera& BuildCamera(const SceneConfig& config) {
    // Unframed, one world unit is a hundred canvas units: the frame is 10.8 x 19.2 units. The
    // framing (FrameBoard) then zooms onto the board.
    Engine::SceneObject* object = Engine::World::Current()->CreateObject("Main Camera");
    object->tag = "MainCamera";
    object->transform().SetLocalPosition(glm::vec3(0.0f, 20.0f, 0.0f));
    auto* camera = object->AddComponent<Engine::Camera>();
    camera->orthographicSize = 9.6f;
    camera->backgroundColor = config.theme.background;
    return *camera;
}

// Returns the board's container.
Engine::Transform& BuildManagers(const GameAssets& assets, const SceneConfig& config,
                                 LevelSource& source, LevelDisplay& display,
                                 Engine::Transform* screenLayer) {
    Engine::World* world = Engine::World::Current();
    world->CreateObject("LevelController")->AddComponent<LevelController>();
    world->CreateObject("GameManager")->AddComponent<GameManager>();

    auto* levelManager = world->CreateObject("LevelManager")->AddComponent<LevelManager>();
    levelManager->levels = assets.levels;
    levelManager->GridData = assets.gridData;
    levelManager->WordAreaData = assets.wordAreaData;
    levelManager->display = &display;
    levelManager->source = &source;

    const std::string saveBaseName = source.dailyPlaying
                                         ? DataManager::DailySaveBaseName(config.data.saveBaseName)
                                         : config.data.saveBaseName;
    auto* data = world->CreateObject(saveBaseName)->AddComponent<DataManager>();
    // Checked when the session opened: it decodes.
    std::string problem;
    DecodeAlphabet(config.data.alphabet, data->alphabetText, problem);
    data->LetterColor = config.data.letterColor;
    data->AuthoredLevels = assets.authoredLevels;
    data->AuthoredDealingGrid = assets.authoredDealingGrid;
    data->AuthoredWordAreaGrid = assets.authoredWordAreaGrid;

    // The board: the cells are created under the container when the level is built, and the
    // letter cards wait in the pool, hidden, where new cards also start from.
    const SceneConfig::Board& board = config.board;
    Engine::SceneObject* poolObject = world->CreateObject("LetterPoolManager");
    poolObject->transform().SetLocalPosition(board.poolPosition);
    BoardPrefabs::SetUpPool(*poolObject->AddComponent<LetterPoolManager>(), board);
    Engine::SceneObject* container = world->CreateObject("DealingGridContainer");
    container->transform().SetLocalPosition(board.containerPosition);
    container->transform().SetLocalEulerAngles(board.containerEuler);
    container->transform().SetLocalScale(glm::vec3(board.containerScale));
    BoardPrefabs::SetUpGridManager(*world->CreateObject("GridManager")->AddComponent<GridManager>(),
                                   board, assets.gridData->CellSize, &container->transform());
    WordAreaPrefabs::Build(config, screenLayer);

    world->CreateObject("VocabularyController")->AddComponent<VocabularyController>()->Words =
        assets.dictionaryText;
    world->CreateObject("FoundWordList")->AddComponent<FoundWordList>();
    return container->transform();
}

void FrameBoard(const GameAssets& assets, const SceneConfig& config, Engine::Camera& camera,
                const Engine::Transform& boardContainer, Engine::Transform& screenLayer) {
    const BoardFraming::Bounds board =
        BoardFraming::BoardBounds(*assets.gridData, boardContainer, config.board);
    BoardFraming::Apply(
        BoardFraming::Frame(board, BoardFraming::kBandTop, BoardFraming::BandBottom(config)),
        camera, screenLayer);
}

void BuildTheme(const SceneConfig& config) {
    auto* theme =
        Engine::World::Current()->CreateObject("ThemeManager")->AddComponent<ThemeManager>();
    theme->themePresets = config.themeManager.themePresets;
    theme->colorPresets = config.themeManager.colorPresets;
    theme->baseCornerSprites = config.themeManager.baseCornerSprites;
    theme->baseShadows = config.themeManager.baseShadows;
    theme->standardPalette = config.StandardPalette();
}

void BuildGameScene(const GameAssets& assets, const SceneConfig& config, LevelSource& source) {
    Engine::Camera& camera = BuildCamera(config);
    // The hub first: every other component subscribes to it in its Awake. The player's progress
    // next, which the HUD restores in its Awake. The HUD comes next so that on a first run the
    // starting currency is stored before the board colours its locks.
    Engine::World::Current()->CreateObject("EventManager")->AddComponent<EventManager>();
    Engine::World::Current()->CreateObject("PlayerProgress")->AddComponent<PlayerProgress>();
    Engine::World::Current()->CreateObject("PlayerStatistics")->AddComponent<PlayerStatistics>();
    // What is laid out for the unframed view; the framing then fits the board to the screen.
    Engine::Transform* screenLayer =
        &Engine::World::Current()->CreateObject("ScreenLayer")->transform();
    CanvasController& hud = HudLayout::Build(config, screenLayer);
    // The Awakes have not run yet: the panel is reached by its object.
    if (Engine::SceneObject* definition = Engine::World::Current()->Find(DefinitionPanel::kHolder))
        definition->GetComponent<DefinitionPanel>()->definitions = assets.definitions;
    Engine::Transform& board = BuildManagers(assets, config, source, hud, screenLayer);
    ControlsLayout::Build(config, screenLayer);
    FrameBoard(assets, config, camera, board, *screenLayer);
    EffectPrefabs::Build(config, screenLayer);
    BuildTheme(config);
    // Last, so that the panels hidden while the scene is built make no sound.
    Engine::World::Current()->CreateObject("SoundManager")->AddComponent<SoundManager>();
}

}  // namespace

void GameScenes::Register(Engine::World& world, const GameAssets& assets, const SceneConfig& config,
                          LevelSource& source) {
    world.RegisterScene(SceneIndex::kBoot, [] { BuildBootScene(); });
    world.RegisterScene(SceneIndex::kGame,
                        [&assets, &config, &source] { BuildGameScene(assets, config, source); });
}

}  // namespace Zephyrtiles
