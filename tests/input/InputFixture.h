#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "board/LetterHandler.h"
#include "platform/input/Input.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "scenes/GameCommands.h"
#include "scenes/GameStateReport.h"
#include "support/GameFixture.h"

namespace Zephyrtiles::Testing {

// The game on the fixture's second level (no tutorial): cells 0 to 3 hold E, M, U and D, cell 4 is
// locked for 50, cells 5 and 6 hold O and G, cell 8 is locked for 150; slots 0 to 3 are open.
class InputFixture : public GameFixture {
protected:
    // Long enough for a card's jump into a slot to land, so the next tap finds it there.
    static constexpr float kSettle = 0.4f;

    void SetUp() override {
        GameFixture::SetUp();
        PlayLevel(1);
        Step(1.0f);  // the dealt cards land on their cells
    }

    static nlohmann::json State() { return GameStateReport::Build(); }

    // "card E", "slot 2", "edge 2" (the rim of slot 2, outside its card) or "object Bin".
    void Do(const std::string& tap) {
        const std::string what = tap.substr(0, tap.find(' '));
        const std::string arg = tap.substr(tap.find(' ') + 1);
        bool done = false;
        if (what == "card")
            done = TapCard(arg);
        else if (what == "slot")
            done = TapSlot(std::stoi(arg));
        else if (what == "edge")
            done = TapSlotEdge(std::stoi(arg));
        else if (what == "object")
            done = TapObject(arg);
        ASSERT_TRUE(done) << "cannot tap " << tap;
        Step(kSettle);
    }
    void Taps(const std::vector<std::string>& taps) {
        for (const std::string& tap : taps) Do(tap);
    }

    // A tap on the slot's own collider beside the card that stands in it.
    bool TapSlotEdge(int index) {
        Engine::SceneObject* slot = GameCommands::FindSlot(index);
        glm::vec3 min;
        glm::vec3 max;
        slot->GetComponent<Engine::BoxCollider>()->WorldBounds(min, max);
        const glm::vec3 rim(max.x - 0.02f, max.y, (min.z + max.z) * 0.5f);
        const glm::vec2 point(Engine::Camera::main()->WorldToScreenPoint(rim));
        Engine::RaycastHit hit;
        if (!Engine::Physics::Raycast(Engine::Camera::main()->ScreenPointToRay({point, 0.0f}),
                                      hit) ||
            hit.tag() != "WordArea")
            return false;
        Engine::Input::QueuePress(point);
        Engine::Input::QueueRelease(point);
        Frames(2);
        return true;
    }

    // The slots' letters, "" for an empty slot.
    static std::vector<std::string> Slots(int count = 4) {
        std::vector<std::string> letters;
        const nlohmann::json state = State();
        for (int i = 0; i < count; ++i) {
            const nlohmann::json& letter = state["slots"][static_cast<std::size_t>(i)]["letter"];
            letters.push_back(letter.is_null() ? "" : letter.get<std::string>());
        }
        return letters;
    }

    // Every board letter in cell order, bottom first.
    static std::string BoardLetters() {
        std::string letters;
        const nlohmann::json state = State();
        for (const nlohmann::json& cell : state["board"]) {
            for (const nlohmann::json& letter : cell["letters"])
                letters += letter.get<std::string>();
        }
        return letters;
    }

    int OutlinedCards() {
        int count = 0;
        for (const LetterHandler* card : world().FindObjectsOfType<LetterHandler>(true))
            count += card->IsOutlineOn() ? 1 : 0;
        return count;
    }

    static int PoolIdle() { return State()["poolIdle"].get<int>(); }
};

// The fixture's first level is the tutorial level: C, A and T on cells 0 to 2. Its steps place
// C, T and A into slots 0 to 2, swap T and A, and check.
class TutorialFixture : public GameFixture {
protected:
    void SetUp() override {
        EditAsset("scene.json", [](nlohmann::json& scene) {
            scene["TutorialManager"] = {
                {"FirstLetter", "C"}, {"SecondLetter", "T"}, {"ThirdLetter", "A"}};
        });
        GameFixture::SetUp();
    }
};

}  // namespace Zephyrtiles::Testing
