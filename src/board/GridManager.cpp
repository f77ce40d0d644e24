#include "board/GridManager.h"

#include <algorithm>

#include "board/Extensions.h"
#include "board/GridElementHandler.h"
#include "board/HexGrid.h"
#include "board/LetterHandler.h"
#include "board/LetterPoolManager.h"
#include "core/LevelManager.h"
#include "data/LetterText.h"
#include "ui/CanvasController.h"

namespace Zephyrtiles {

void GridManager::Awake() {
    Instance = this;
}

void GridManager::OnDestroy() {
    if (Instance == this)
        Instance = nullptr;
}

void GridManager::GenerateGrid(Zephyrtiles::GridData& gridData, LevelData& levelData) {
    GridSizeX = gridData.dealingGrid.Row;
    GridSizeZ = gridData.dealingGrid.Column;
    CellSize = gridData.CellSize;
    glm::vec3 origin = Extensions::CalculateHexGridOrigin(GridSizeX, GridSizeZ, CellSize);
    // The cells go under the board container and into GridElementHandlers in the order they are
    // made, which is their records' Index order.
    HexGrid grid(GridSizeX, GridSizeZ, CellSize, CellTemplate, origin, DealingGridContainer);
    for (Engine::SceneObject* cell : grid.Build())
        AddHandlerList(cell->GetComponent<GridElementHandler>());
    LoadDealGridData(gridData);
    LevelWordsList = &levelData.LevelDatas.LevelWords;
    if (!levelData.LevelDatas.StartBefore)
        GenerateLevelWords(levelData);
    ControlLockGridElementsOpenable();
}

void GridManager::LoadDealGridData(Zephyrtiles::GridData& dealingData) {
    // Each cell keeps a pointer to its record's letters from now on, and each open cell writes its
    // record back as unlocked through ActivateGridElement (a no-op for a record loaded open).
    std::vector<DealWordCard>& records = dealingData.dealingGrid.DealWordCards;
    for (std::size_t i = 0; i < records.size(); ++i)
        GridElementHandlers[i]->LoadInformation(records[i]);
}

void GridManager::AddHandlerList(GridElementHandler* gridElement) {
    if (std::find(GridElementHandlers.begin(), GridElementHandlers.end(), gridElement) ==
        GridElementHandlers.end())
        GridElementHandlers.push_back(gridElement);
}

void GridManager::ActivateGridElement(int index) {
    GridElementHandlers[static_cast<std::size_t>(index)]->IsLock = false;
    // The board record is saved and shared by all levels, so the cell stays open from now on.
    LevelManager::instance->GridData->dealingGrid.DealWordCards[static_cast<std::size_t>(index)]
        .IsLock = false;
}

void GridManager::GenerateLevelWords(LevelData& levelData) {
    levelData.LevelDatas.StartBefore = true;
    LevelManager::instance->currentLevel->LevelDatas.StartBefore = true;

    std::string letters;
    for (auto word = LevelWordsList->rbegin(); word != LevelWordsList->rend(); ++word)
        letters += word->Word;

    std::vector<std::size_t> open;
    for (std::size_t i = 0; i < GridElementHandlers.size(); ++i) {
        const GridElementHandler* cell = GridElementHandlers[i];
        if (cell->IsActive && !cell->IsLock)
            open.push_back(i);
    }
    if (open.empty())
        return;  // a board without open cells has nowhere to put the words

    std::vector<std::string> characters = SplitUtf8(letters);
    for (std::size_t i = 0; i < characters.size(); ++i) {
        Engine::SceneObject* card = LetterPoolManager::Instance->GetLetter();
        GridElementHandlers[open[i % open.size()]]->SetNewLetter(card, characters[i]);
    }
}

void GridManager::ResetAllHandler(bool /*isWin*/) {
    for (GridElementHandler* cell : GridElementHandlers) cell->ResetHandler();
}

glm::vec3 GridManager::GetLetterPosition(const std::string& firstLetter) const {
    for (const GridElementHandler* cell : GridElementHandlers) {
        if (cell->IsActive && !cell->IsLock && !cell->WordCards.empty() &&
            cell->WordCards.front()->Letter == firstLetter)
            return cell->transform()->position();
    }
    return glm::vec3(0.0f);
}

void GridManager::ControlLockGridElementsOpenable() {
    int currency = static_cast<int>(CanvasController::instance->Currency());
    for (GridElementHandler* cell : GridElementHandlers) {
        if (cell->IsActive && cell->IsLock && cell->LockCoinAmount <= currency) {
            cell->SetOpenable();
        } else {
            cell->SetUnopanble();
        }
    }
}

}  // namespace Zephyrtiles
