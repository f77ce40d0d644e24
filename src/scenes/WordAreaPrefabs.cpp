/*
 * Supplies the word area's slots as a template and sets up the objects that use it. Build runs
 * with the scene and creates just the container and the manager; the manager's template creates a
 * slot each time it is called, reading the cell size at that moment. A new slot carries a
 * WordHandler wired to its collider, body, lock text and letter point, so later code reaches those
 * parts through the handler.
 */
#include "scenes/WordAreaPrefabs.h"

#include "core/LevelManager.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/TextMesh.h"
#include "platform/scene/World.h"
#include "ui/ThemeStyle.h"
#include "words/WordAreaManager.h"
#include "words/WordHandler.h"

namespace Zephyrtiles {

Engine::Prefab WordAreaPrefabs::Slot(const SceneConfig::WordArea& wordArea, float cellSize) {
    // Captures copies of the settings, so the template stays valid after the caller's config is
    // gone. The world is looked up on each call, not when the template is made.
    return [wordArea, cellSize] {
        Engine::World* world = Engine::World::Current();
        // The fill is a share of the cell: a cell of 2 with a fill of 0.9 gives a side of 1.8 and
        // leaves 0.2 between adjacent slots.
        float side = cellSize * wordArea.slotFill;
        Engine::SceneObject* slot = world->CreateObject("WordArea");
        slot->tag = "WordArea";
        auto* body = slot->AddComponent<Engine::MeshRenderer>();
        body->shape = Engine::MeshShape::Slot;
        body->SetSize(glm::vec2(side));
        body->material.color = wordArea.slotColor;
        auto* collider = slot->AddComponent<Engine::BoxCollider>();
        collider->size = glm::vec3(side, 0.1f, side);

        Engine::SceneObject* letterPoint =
            world->CreateObject("LetterTransform", &slot->transform());
        letterPoint->transform().SetLocalPosition(glm::vec3(0.0f, wordArea.letterHeight, 0.0f));

        // Empty on an open slot; a locked slot writes its level here.
        Engine::SceneObject* lock = world->CreateObject("LockText", &slot->transform());
        lock->transform().SetLocalPosition(glm::vec3(0.0f, 0.01f, 0.0f));
        auto* lockText = lock->AddComponent<Engine::TextMesh>();
        lockText->characterSize = wordArea.lockTextSize;
        lockText->color = wordArea.lockTextColor;
        // Grown by the text scale, "Level 12" takes two lines, and no more than its slot.
        lockText->box = glm::vec2(side * 0.94f);
        ThemeStyle::Attach(lock, nullptr, &Palette::slotText);

        // Wired last, since the handler takes pointers to parts that must already exist.
        auto* handler = slot->AddComponent<WordHandler>();
        handler->IsLock = false;
        handler->LockText = lockText;
        handler->LetterTransform = &letterPoint->transform();
        handler->_collider = collider;
        handler->_slotRenderer = body;
        handler->_lockedColor = wordArea.lockedSlotColor;
        return slot;
    };
}

void WordAreaPrefabs::Build(const SceneConfig& config, Engine::Transform* layer) {
    Engine::World* world = Engine::World::Current();
    const SceneConfig::WordArea& wordArea = config.wordArea;

    Engine::SceneObject* container = world->CreateObject("WordAreaContainer", layer);
    container->transform().SetLocalPosition(wordArea.containerPosition);
    container->transform().SetLocalEulerAngles(wordArea.containerEuler);

    // Created without a parent, so the layer's transform affects the container but not the
    // manager.
    auto* manager = world->CreateObject("WordAreaManager")->AddComponent<WordAreaManager>();
    // Slots are made while the level is built, once the level manager holds the word-area asset
    // whose cell size they take.
    manager->SlotTemplate = [wordArea] {
        // Slot returns a template, and the trailing call runs it at once to make one object.
        // Calling this before the level manager and its word-area data are set would dereference a
        // null pointer.
        return Slot(wordArea, LevelManager::instance->WordAreaData->CellSize)();
    };
    manager->WordAreaContainer = &container->transform();
    manager->GoldFactor = wordArea.GoldFactor;
}

}  // namespace Zephyrtiles
