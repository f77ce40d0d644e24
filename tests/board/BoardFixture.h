#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <glm/glm.hpp>

#include "board/GridElementHandler.h"
#include "board/GridManager.h"
#include "board/LetterHandler.h"
#include "board/LetterPoolManager.h"
#include "core/LevelManager.h"
#include "support/GameFixture.h"

namespace Zephyrtiles::Testing {

inline ::testing::AssertionResult Near(glm::vec3 actual, glm::vec3 expected,
                                       float tolerance = 1e-4f) {
    if (glm::all(glm::lessThanEqual(glm::abs(actual - expected), glm::vec3(tolerance))))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "(" << actual.x << ", " << actual.y << ", " << actual.z << ") is not (" << expected.x
           << ", " << expected.y << ", " << expected.z << ")";
}

// The game scene on the fixture board: a 3 x 3 board of cell size 1 whose cells 0, 1, 2, 3, 5
// and 6 are open, 4 is locked at 50, 7 is inactive and 8 is locked at 150; level 1 is CAT.
class BoardFixture : public GameFixture {
protected:
    static GridManager& Grid() { return *GridManager::Instance; }
    static LetterPoolManager& Pool() { return *LetterPoolManager::Instance; }
    static GridElementHandler& Cell(int index) { return *At(Grid().GridElementHandlers, index); }
    static DealWordCard& Record(int index) {
        return At(LevelManager::instance->GridData->dealingGrid.DealWordCards, index);
    }
    // A bounds-checked element, for the accessors by cell or slot index.
    template <typename T>
    static T& At(std::vector<T>& list, int index) {
        return list.at(static_cast<std::size_t>(index));
    }

    // The letters of a cell's cards, bottom first.
    static std::vector<std::string> CardLetters(const GridElementHandler& cell) {
        std::vector<std::string> letters;
        for (const LetterHandler* card : cell.WordCards) letters.push_back(card->Letter);
        return letters;
    }
    // Which of a cell's cards can be touched, bottom first.
    static std::vector<bool> Touchable(const GridElementHandler& cell) {
        std::vector<bool> on;
        for (const LetterHandler* card : cell.WordCards) on.push_back(card->IsColliderOn());
        return on;
    }
    static std::vector<bool> OnlyTop(std::size_t count) {
        std::vector<bool> on(count, false);
        if (count > 0)
            on.back() = true;
        return on;
    }

    // Every letter on the board, from the cards the player sees, sorted.
    static std::string BoardLetters() {
        std::string letters;
        for (const GridElementHandler* cell : Grid().GridElementHandlers) {
            EXPECT_EQ(cell->WordCards.size(), cell->LinkedLetters->size())
                << "cell " << cell->Index << ": the cards and the record agree";
            for (const std::string& letter : *cell->LinkedLetters) letters += letter;
        }
        std::sort(letters.begin(), letters.end());
        return letters;
    }
    // Every letter of a level's target words, sorted.
    static std::string WordLetters(int level) {
        std::string letters;
        for (const LevelWords& word :
             At(LevelManager::instance->levels, level)->LevelDatas.LevelWords)
            letters += word.Word;
        std::sort(letters.begin(), letters.end());
        return letters;
    }
};

}  // namespace Zephyrtiles::Testing
