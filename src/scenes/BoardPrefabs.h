#pragma once

#include "platform/scene/Prefab.h"
#include "scenes/SceneConfig.h"

namespace Engine {
class Transform;
}

namespace Zephyrtiles {

class GridManager;
class LetterPoolManager;

// The board's templates, and the scene values on the board's managers.
class BoardPrefabs {
public:
    // Height above its cell at which a lock's price and a stack's count lie: over every card of
    // the board at rest (cards are drawn by height), so no neighbour's stack hides them.
    static constexpr float kOverCards = 3.0f;

    // A hexagonal cell sized to `cellSize`, with its stack base and its (hidden) lock.
    static Engine::Prefab Cell(const SceneConfig::Board& board, float cellSize);
    // A letter card, untouchable until it is given a letter.
    static Engine::Prefab LetterCard(const SceneConfig::Board& board);

    static void SetUpPool(LetterPoolManager& pool, const SceneConfig::Board& board);
    static void SetUpGridManager(GridManager& manager, const SceneConfig::Board& board,
                                 float cellSize, Engine::Transform* container);
};

}  // namespace Zephyrtiles
