/*
 * Starts a coroutine that waits kBootDelay seconds without blocking frames, then loads the game
 * scene.
 */
#include "core/GameStarter.h"

#include "core/SceneIndex.h"
#include "platform/scene/SceneManager.h"

namespace Zephyrtiles {

void GameStarter::Start() {
    StartCoroutine(LoadGameScene());
}

Engine::Routine GameStarter::LoadGameScene() {
    co_await Engine::WaitForSeconds{kBootDelay};
    Engine::SceneManager::LoadScene(SceneIndex::kGame);
}

}  // namespace Zephyrtiles
