/*
 * Runs a game session for tests: opens it with fixed options, steps it frame by frame and feeds it
 * taps through the input queue. Restarting means opening again on the same data and asset folders,
 * so edits to saved levels or assets take effect only with the next session. Taps aimed at an
 * object, card or slot all go through one helper, which finds a screen point, queues the press and
 * release, and runs the frames that handle them.
 */
#include "support/GameFixture.h"

#include <sstream>

#include "data/DataManager.h"
#include "platform/headless/HeadlessDriver.h"
#include "platform/input/Input.h"
#include "platform/render/Screen.h"
#include "platform/services/Debug.h"
#include "platform/storage/PlayerPrefs.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "scenes/GameCommands.h"
#include "support/FileText.h"
#include "ui/ConfirmPanel.h"

namespace Zephyrtiles::Testing {

void GameFixture::SetUp() {
    Open(SceneIndex::kGame);
    Frames(1);
}

void GameFixture::TearDown() {
    Close();
}

void GameFixture::Open(int firstScene) {
    // The old session is destroyed before the new one is made, so two worlds do not exist at once.
    Close();
    Engine::Screen::width = 540;
    Engine::Screen::height = 960;
    Engine::Debug::logEnabled = true;
    _session = std::make_unique<GameSession>();
    GameSession::Options options;
    options.assetDir = assetDir;
    options.dataDir = _data.path();
    options.seed = 1234;
    options.firstScene = firstScene;
    options.levelSource = levelSource;
    std::string error;
    ASSERT_TRUE(_session->Open(options, error)) << error;
}

void GameFixture::Close() {
    _session.reset();
}

void GameFixture::Restart() {
    Open(SceneIndex::kGame);
    Frames(1);
}

void GameFixture::PlayLevel(int index) {
    // The level is passed on as a stored preference, so it must be set before the restart.
    Engine::PlayerPrefs::SetInt("level", index);
    Engine::PlayerPrefs::Save();
    Restart();
}

void GameFixture::Frames(int count) {
    for (int i = 0; i < count; ++i) world().Frame(kFrame);
}

void GameFixture::Step(float seconds) {
    // Adding a half rounds to the nearest frame: 0.4 seconds is 24 frames even if the division
    // lands just below.
    Frames(static_cast<int>(seconds / kFrame + 0.5f));
}

void GameFixture::Pause() {
    world().SendApplicationPause(true);
}

void GameFixture::TapCanvas(float x, float y) {
    glm::vec2 p = Engine::Screen::CanvasToScreen({x, y});
    Engine::Input::QueuePress(p);
    Engine::Input::QueueRelease(p);
    Frames(2);
}

bool GameFixture::TapObject(const std::string& name) {
    return Tap(world().Find(name));
}

bool GameFixture::TapCard(const std::string& letter) {
    return Tap(GameCommands::FindCard(letter));
}

bool GameFixture::TapNamed(const std::string& what) {
    // Without a space, find gives npos and adding 1 wraps to 0, so `arg` is the whole text; "card
    // E" gives "E".
    const std::string arg = what.substr(what.find(' ') + 1);
    if (what.rfind("card ", 0) == 0)
        return TapCard(arg);
    if (what.rfind("slot ", 0) == 0)
        return TapSlot(std::stoi(arg));
    return TapObject(what.rfind("object ", 0) == 0 ? arg : what);
}

bool GameFixture::TapSlot(int index) {
    return Tap(GameCommands::FindSlot(index));
}

bool GameFixture::Tap(Engine::SceneObject* object) {
    glm::vec2 p;
    if (object == nullptr || !GameCommands::TapPoint(object, p))
        return false;
    // The tap goes to a point, not to the object, so true means it was sent; something lying on
    // top may take it.
    Engine::Input::QueuePress(p);
    Engine::Input::QueueRelease(p);
    Frames(2);
    return true;
}

bool GameFixture::Press(const std::string& button) {
    Engine::SceneObject* object = world().Find(button);
    if (object == nullptr || object->GetComponent<Engine::Button>() == nullptr)
        return false;
    return TapObject(button);
}

bool GameFixture::PressRestart() {
    if (!Press("RestartButton"))
        return false;
    // The panel can be asked about only now, since the first press has already run its frames.
    return !ConfirmPanel::Shown() || Press(ConfirmPanel::kConfirmButton);
}

std::vector<nlohmann::json> GameFixture::RunScript(const std::string& script, int expectedStatus,
                                                   std::string* errors) {
    std::ostringstream out;
    std::ostringstream messages;
    Engine::HeadlessDriver driver(world(), out);
    GameCommands::Register(driver);
    std::istringstream in(script);
    // A wrong status is recorded without stopping, so the output is still parsed.
    EXPECT_EQ(driver.Run(in, "script", messages), expectedStatus) << messages.str();
    if (errors != nullptr)
        *errors = messages.str();
    std::vector<nlohmann::json> lines;
    std::istringstream text(out.str());
    for (std::string line; std::getline(text, line);) lines.push_back(nlohmann::json::parse(line));
    return lines;
}

std::filesystem::path GameFixture::EditableAssets() {
    // Copied once, so later edits add up; `assetDir` then points at the copy.
    if (!_assetsCopy) {
        _assetsCopy = std::make_unique<AssetCopy>(assetDir);
        assetDir = _assetsCopy->Dir();
    }
    return assetDir;
}

void GameFixture::EditSavedLevels(const std::function<void(nlohmann::json&)>& edit) {
    // Pausing writes the save, so the file read below holds the current progress.
    Pause();
    const std::filesystem::path file = DataManager::Instance->LevelsFilePath();
    nlohmann::json levels = nlohmann::json::parse(ReadText(file));
    edit(levels);
    WriteText(file, levels.dump());
    Restart();
}

void GameFixture::EditAsset(const std::string& file,
                            const std::function<void(nlohmann::json&)>& edit) {
    EditableAssets();
    _assetsCopy->Edit(file, edit);
}

}  // namespace Zephyrtiles::Testing
