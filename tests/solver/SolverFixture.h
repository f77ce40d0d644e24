#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "board/GridElementHandler.h"
#include "board/GridManager.h"
#include "board/LetterHandler.h"
#include "input/TutorialManager.h"
#include "platform/storage/PlayerPrefs.h"
#include "solver/AutoPlayer.h"
#include "solver/MovePlanner.h"
#include "solver/PlayerView.h"
#include "support/GameFixture.h"

namespace Zephyrtiles::Testing {

using Stacks = std::vector<std::vector<std::string>>;  // per board cell, bottom card first

// The fixture's second level (four usable slots; open cells 0, 1, 2, 3, 5 and 6; cells 4 and 8
// locked) with its target words and its board laid out by hand instead of dealt.
class SolverFixture : public GameFixture {
protected:
    // `slots`: letters standing in the first slots as the level starts ("" for an empty one).
    void StartWith(const std::vector<std::string>& words, const Stacks& stacks, int deals = 10,
                   const std::vector<std::string>& slots = {}) {
        EditAsset("levels.json", [&](nlohmann::json& levels) {
            nlohmann::json& record = levels[1]["LevelDatas"];
            record["LevelWords"] = nlohmann::json::array();
            int letters = 0;
            for (const std::string& word : words) {
                record["LevelWords"].push_back({{"Word", word}});
                letters += static_cast<int>(word.size());
            }
            record["TotalLetterCount"] = letters;
            record["StartBefore"] = true;
        });
        EditAsset("board.json", [&](nlohmann::json& board) {
            auto& cards = board["dealingGrid"]["DealWordCards"];
            for (std::size_t i = 0; i < cards.size(); ++i)
                cards[i]["LinkedLetters"] = i < stacks.size() ? stacks[i] : Stacks::value_type{};
        });
        EditAsset("wordarea.json", [&](nlohmann::json& area) {
            auto& cards = area["wordAreaGrid"]["WordAreaCards"];
            for (std::size_t i = 0; i < cards.size(); ++i) {
                const std::string letter = i < slots.size() ? slots[i] : "";
                cards[i]["Letter"] = letter;
                cards[i]["IsFull"] = !letter.empty();
            }
        });
        EditAsset("scene.json", [&](nlohmann::json& scene) {
            scene["DealButtonController"]["TotalLetterCount"] = deals;
        });
        Engine::PlayerPrefs::SetInt(TutorialManager::kTutorialDoneKey, 1);
        PlayLevel(1);
        Step(1.0f);  // the cards are at rest
    }

    Move Next() const { return MovePlanner().NextMove(PlayerView::FromGame()); }

    // The top card's letter of a board cell, empty when the stack is.
    static std::string Top(int cell) {
        const auto& cards = GridManager::Instance->GridElementHandlers[cell]->WordCards;
        return cards.empty() ? std::string() : cards.back()->Letter;
    }
};

}  // namespace Zephyrtiles::Testing
