#include "ui/ParticlePoolManager.h"

namespace Zephyrtiles {

void ParticlePoolManager::Awake() {
    Instance = this;
}

void ParticlePoolManager::OnDestroy() {
    if (Instance == this)
        Instance = nullptr;
}

}  // namespace Zephyrtiles
