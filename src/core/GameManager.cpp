/*
 * Publishes itself as the current instance on Awake and picks up the level manager in Start.
 */
#include "core/GameManager.h"

#include "core/LevelManager.h"

namespace Zephyrtiles {

void GameManager::Awake() {
    instance = this;
}

void GameManager::Start() {
    levelManager = LevelManager::instance;
}

void GameManager::OnDestroy() {
    if (instance == this)
        instance = nullptr;
}

}  // namespace Zephyrtiles
