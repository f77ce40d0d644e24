/*
 * Makes the templates for the board's cells and letter cards, and hands them with their scene
 * values to the grid manager and the letter pool. Cell and LetterCard return closures: nothing is
 * created until one is called, and each call builds a fresh object tree in the world that is
 * current at that moment. Inside a closure the parts are made first, so that the handlers can be
 * given pointers to them. SetUpPool and SetUpGridManager only store templates and values, so they
 * have to run before the managers make their first card or cell.
 */
#include "scenes/BoardPrefabs.h"

#include "board/GridElementHandler.h"
#include "board/GridLockHandler.h"
#include "board/GridManager.h"
#include "board/LetterHandler.h"
#include "board/LetterPoolManager.h"
#include "board/StackDepthBadge.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Outline.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextMesh.h"
#include "platform/scene/World.h"
#include "ui/ThemeStyle.h"

namespace Zephyrtiles {

Engine::Prefab BoardPrefabs::Cell(const SceneConfig::Board& board, float cellSize) {
    // Captured by value: the closure outlives this call, and a reference to `board` could dangle
    // by the time a cell is made.
    return [board, cellSize] {
        Engine::World* world = Engine::World::Current();
        Engine::SceneObject* cell = world->CreateObject("GridElement");
        auto* area = cell->AddComponent<Engine::MeshRenderer>();
        area->shape = Engine::MeshShape::Hexagon;
        // A share of the cell's size: a cellSize of 1.0 with an areaFill of 0.9 gives 0.9. The
        // lock's collider below uses the same product, so change both together or the touch target
        // no longer matches the drawn area.
        area->SetSize(glm::vec2(cellSize * board.areaFill));
        // Only the starting colour. The cell's handler gets this renderer and both colours below,
        // so that it can repaint the cell.
        area->material.color = board.UnopenableColor;

        // Nothing is drawn here: the object only marks where the stack starts, and as a child of
        // the cell it moves along with it.
        Engine::SceneObject* start = world->CreateObject("StartLetterPos", &cell->transform());
        start->transform().SetLocalPosition(glm::vec3(0.0f, board.startLetterHeight, 0.0f));

        // The lock sits just above the cell; its collider is the touch target for buying it.
        Engine::SceneObject* lock = world->CreateObject("Lock", &cell->transform());
        lock->tag = "GridLock";
        lock->transform().SetLocalPosition(glm::vec3(0.0f, 0.02f, 0.0f));
        // Turned back against the board container, so the padlock stands above its price on
        // screen whichever way the board is turned.
        lock->transform().SetLocalRotation(
            glm::inverse(glm::quat(glm::radians(board.containerEuler))));
        auto* lockHandler = lock->AddComponent<GridLockHandler>();
        auto* collider = lock->AddComponent<Engine::BoxCollider>();
        collider->size = glm::vec3(cellSize * board.areaFill, 0.1f, cellSize * board.areaFill);
        Engine::SceneObject* picture = world->CreateObject("LockSprite", &lock->transform());
        // The offsets along z are shares of the cell's size in the lock's turned space: with a
        // cellSize of 2.0 the padlock sits 0.24 to one side of the lock's centre and the price
        // 0.48 to the other, so they stay apart at any size.
        picture->transform().SetLocalPosition(glm::vec3(0.0f, 0.01f, cellSize * 0.12f));
        auto* sprite = picture->AddComponent<Engine::SpriteRenderer>();
        sprite->sprite = "lock";
        sprite->size = glm::vec2(board.lockSize);
        // The price on a dark tag, legible on either colour of the cell; both grow with the text
        // scale, and both lie over any card (kOverCards), so a stack below never hides the price.
        Engine::SceneObject* tag = world->CreateObject("PriceTag", &lock->transform());
        tag->transform().SetLocalPosition(glm::vec3(0.0f, kOverCards, -cellSize * 0.24f));
        auto* tagShape = tag->AddComponent<Engine::MeshRenderer>();
        tagShape->shape = Engine::MeshShape::Card;
        tagShape->SetSize(glm::vec2(cellSize * 0.72f, cellSize * 0.27f));
        ThemeStyle::Attach(tag, &Palette::priceTag, nullptr, nullptr,
                           ThemeStyle::TextSize::Backing);
        Engine::SceneObject* price = world->CreateObject("CostText", &lock->transform());
        // A hundredth above the tag, 3.01 against 3.0, so that the text lies over its backing and
        // not in the same plane.
        price->transform().SetLocalPosition(glm::vec3(0.0f, kOverCards + 0.01f, -cellSize * 0.24f));
        auto* priceText = price->AddComponent<Engine::TextMesh>();
        priceText->characterSize = board.priceTextSize;
        priceText->color = board.priceTextColor;
        ThemeStyle::Attach(price, nullptr, &Palette::priceText);
        // Filled in late because the handler is added to the lock before the price text exists.
        lockHandler->CostText = priceText;
        // Hidden once it is complete. The cell's handler receives the object itself below, so it
        // can still show the lock later.
        lock->SetActive(false);

        auto* handler = cell->AddComponent<GridElementHandler>();
        handler->GridAreaMesh = area;
        handler->OpenableColor = board.OpenableColor;
        handler->UnopenableColor = board.UnopenableColor;
        handler->StartLetterPos = &start->transform();
        handler->LockHandler = lock;
        handler->LockSprite = sprite;

        Engine::SceneObject* badge = world->CreateObject("StackDepthBadge", &cell->transform());
        auto* disc = badge->AddComponent<Engine::MeshRenderer>();
        disc->shape = Engine::MeshShape::Circle;
        disc->SetSize(glm::vec2(0.30f));
        ThemeStyle::Attach(badge, &Palette::panel, nullptr);
        Engine::SceneObject* number = world->CreateObject("StackDepthText", &badge->transform());
        number->transform().SetLocalPosition(glm::vec3(0.0f, 0.01f, 0.0f));
        auto* count = number->AddComponent<Engine::TextMesh>();
        count->characterSize = 0.22f;
        ThemeStyle::Attach(number, nullptr, &Palette::hudText, nullptr,
                           ThemeStyle::TextSize::Fixed);
        badge->SetActive(false);
        // Sits on the cell and not on the badge: the badge starts inactive, while its driver has
        // to be on an object that stays active to show it.
        auto* depth = cell->AddComponent<StackDepthBadge>();
        depth->cell = handler;
        depth->badge = badge;
        depth->count = count;
        // Only the height is set here; x and z keep the component's own values.
        depth->cornerOffset.y = kOverCards;
        return cell;
    };
}

Engine::Prefab BoardPrefabs::LetterCard(const SceneConfig::Board& board) {
    // A copy of the settings again, since the pool calls this long after the caller's `board` may
    // be gone.
    return [board] {
        Engine::World* world = Engine::World::Current();
        Engine::SceneObject* card = world->CreateObject("Letter");
        card->tag = "Letter";
        card->transform().SetLocalPosition(board.poolPosition);
        auto* body = card->AddComponent<Engine::MeshRenderer>();
        body->shape = Engine::MeshShape::Card;
        // The face takes the card's x and z; y is its thickness, which only the collider below
        // uses.
        body->SetSize(glm::vec2(board.cardSize.x, board.cardSize.z));
        auto* outline = card->AddComponent<Engine::Outline>();
        outline->color = board.outlineColor;
        outline->width = board.outlineWidth;
        outline->SetEnabled(false);
        auto* text = card->AddComponent<Engine::TextMesh>();
        text->characterSize = board.letterTextSize;
        text->color = board.letterTextColor;
        // The body's colour comes from the save-file manager; the letter, its size and the ring
        // follow the theme.
        ThemeStyle::Attach(card, nullptr, &Palette::cardText, &Palette::selection);
        auto* collider = card->AddComponent<Engine::BoxCollider>();
        collider->size = board.cardSize;
        // The card itself stays active but catches no touch while it has no letter. The handler
        // gets this pointer, and the outline's, to switch them on.
        collider->SetEnabled(false);

        auto* handler = card->AddComponent<LetterHandler>();
        handler->CardRenderer = body;
        handler->JumpPower = board.JumpPower;
        handler->CompleteVectorFactor = board.CompleteVectorFactor;
        handler->_outline = outline;
        handler->_speed = board.speed;
        handler->_letterText = text;
        handler->_collider = collider;
        return card;
    };
}

// The pool receives a template and not finished cards, so a later change to `board` does not reach
// the cards it makes.
void BoardPrefabs::SetUpPool(LetterPoolManager& pool, const SceneConfig::Board& board) {
    pool.LetterCardHeight = board.LetterCardHeight;
    pool.LetterZFactor = board.LetterZFactor;
    pool._letterTemplate = LetterCard(board);
    pool._maxLetter = board.maxLetter;
    pool._minLetter = board.minLetter;
}

// `cellSize` is fixed inside the template here; if it changes, this has to be called again. The
// container is passed on as the object itself, not a copy, so it has to live as long as the
// manager uses it.
void BoardPrefabs::SetUpGridManager(GridManager& manager, const SceneConfig::Board& board,
                                    float cellSize, Engine::Transform* container) {
    manager.CellTemplate = Cell(board, cellSize);
    manager.DealingGridContainer = container;
    manager.blockIndex = board.blockIndex;
    manager.isGivenNecessaryLetter = board.isGivenNecessaryLetter;
    manager.currentGridIndex = board.currentGridIndex;
}

}  // namespace Zephyrtiles
