#pragma once

#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "data/GridData.h"
#include "data/LevelData.h"
#include "platform/scene/Component.h"
#include "platform/scene/Prefab.h"

namespace Zephyrtiles {

class GridElementHandler;

// Owns the board: builds it from the board asset, deals the level's target words onto the open
// cells the first time a level is played, recolours the locks by what the player can pay, and
// empties the cells when a level ends or restarts.
class GridManager : public Engine::Component {
public:
    static inline GridManager* Instance = nullptr;

    Engine::Prefab CellTemplate;
    // Creation order (X-major); a cell's position here is its record's Index.
    std::vector<GridElementHandler*> GridElementHandlers;
    // The current level record's own list of target words.
    std::vector<LevelWords>* LevelWordsList = nullptr;
    int currentGridIndex = 0;
    int blockIndex = 0;
    bool isGivenNecessaryLetter = false;
    std::vector<int> wordLetterHandlerIndex;
    std::string NewWord;
    std::vector<std::string> CurrentWord;

    void GenerateGrid(Zephyrtiles::GridData& gridData, LevelData& levelData);
    void LoadDealGridData(Zephyrtiles::GridData& dealingData);
    // Appends a cell to GridElementHandlers unless it is there already.
    void AddHandlerList(GridElementHandler* gridElement);
    // Unlocks the cell and its record in the level manager's board record, which every level
    // shares and which is saved with the board.
    void ActivateGridElement(int index);
    void GenerateLevelWords(LevelData& levelData);
    void ResetAllHandler(bool isWin);
    glm::vec3 GetLetterPosition(const std::string& firstLetter) const;
    void ControlLockGridElementsOpenable();
    // Deals one letter from the deal button onto an open cell: the missing letters of a word that
    // fits the word area, one per deal, or a letter of the unfound target words.
    void GenerateNewLetters(glm::vec3 dealButtonPos);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    friend class BoardPrefabs;  // puts the scene values on the manager

    // Active and not locked, in board order.
    std::vector<GridElementHandler*> OpenCells() const;
    std::vector<std::string> GetNotFindWord() const;
    std::vector<std::string> GetWordAreaLetters() const;
    std::vector<std::string> FindWordFromList(
        const std::vector<std::string>& wordAreaLetter,
        const std::vector<GridElementHandler*>& activeGridElementHandler);
    bool IsThereLetterOnWordArea(const std::string& letter,
                                 const std::vector<GridElementHandler*>& activeGridElementHandler);
    int FindEmptyWordArea(const std::vector<GridElementHandler*>& activeGridElementHandler) const;
    std::string RandomAlphabetLetter() const;

    int GridSizeX = 0;
    int GridSizeZ = 0;
    float CellSize = 0.0f;
    Engine::Transform* DealingGridContainer = nullptr;
};

}  // namespace Zephyrtiles
