#include "board/GridManager.h"

#include <algorithm>

#include "board/Extensions.h"
#include "board/GridElementHandler.h"
#include "board/HexGrid.h"
#include "board/LetterHandler.h"
#include "board/LetterPoolManager.h"
#include "core/LevelManager.h"
#include "core/PlayerProgress.h"
#include "data/DataManager.h"
#include "data/LetterText.h"
#include "platform/services/Random.h"
#include "words/VocabularyController.h"
#include "words/WordAreaManager.h"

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

    std::vector<GridElementHandler*> open = OpenCells();
    if (open.empty())
        return;  // a board without open cells has nowhere to put the words

    std::vector<std::string> characters = SplitUtf8(letters);
    for (std::size_t i = 0; i < characters.size(); ++i) {
        Engine::SceneObject* card = LetterPoolManager::Instance->GetLetter();
        open[i % open.size()]->SetNewLetter(card, characters[i]);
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
    // Compared as the purchase compares: a stored currency past the int range has no int value.
    const PlayerProgress* progress = PlayerProgress::instance;
    for (GridElementHandler* cell : GridElementHandlers) {
        if (cell->IsActive && cell->IsLock && progress->CanAfford(cell->LockCoinAmount)) {
            cell->SetOpenable();
        } else {
            cell->SetUnopanble();
        }
    }
}

std::vector<GridElementHandler*> GridManager::OpenCells() const {
    std::vector<GridElementHandler*> open;
    for (GridElementHandler* cell : GridElementHandlers) {
        if (cell->IsActive && !cell->IsLock)
            open.push_back(cell);
    }
    return open;
}

void GridManager::GenerateNewLetters(glm::vec3 dealButtonPos) {
    std::vector<std::string> notFound = GetNotFindWord();
    std::vector<std::string> areaLetters = GetWordAreaLetters();
    std::vector<GridElementHandler*> open = OpenCells();
    if (open.empty())
        return;  // nowhere to put a card

    // The queue is refilled only once it has run empty, so a supplied word arrives letter by
    // letter whatever the player does with the word area in between.
    if (!areaLetters.empty() && CurrentWord.empty())
        CurrentWord = FindWordFromList(areaLetters, open);
    if (CurrentWord.empty() && !notFound.empty())
        CurrentWord = SplitUtf8(notFound.front());

    std::vector<std::string> letterSet;
    for (const std::string& word : notFound) {
        for (std::string& character : SplitUtf8(word)) {
            if (std::find(letterSet.begin(), letterSet.end(), character) == letterSet.end())
                letterSet.push_back(std::move(character));
        }
    }
    auto randomLetter = [&] {
        return letterSet[static_cast<std::size_t>(
            Engine::Random::Range(0, static_cast<int>(letterSet.size())))];
    };

    Engine::SceneObject* card = LetterPoolManager::Instance->GetLetter();
    float r = Engine::Random::Range(0.0f, 0.5f);
    card->transform().SetPosition(dealButtonPos + glm::vec3(r));

    const int openCount = static_cast<int>(open.size());
    int empty = FindEmptyWordArea(open);
    currentGridIndex = empty != -1 ? empty : currentGridIndex + 1;
    if (currentGridIndex >= openCount)
        currentGridIndex = 0;

    std::string letter;
    if (areaLetters.empty()) {
        // The pass-over keeps one cell free of random letters when a level design asks for it.
        if (isGivenNecessaryLetter && currentGridIndex == blockIndex) {
            currentGridIndex += 1;
            if (currentGridIndex >= openCount)
                currentGridIndex = 0;
        }
        int d = Engine::Random::Range(0, 5);
        letter = d == 1 || letterSet.empty() ? RandomAlphabetLetter() : randomLetter();
    } else {
        wordLetterHandlerIndex.clear();
        if (!CurrentWord.empty()) {
            letter = CurrentWord.front();
            CurrentWord.erase(CurrentWord.begin());
        }
        if (letter.empty()) {
            int d = Engine::Random::Range(0, 5);
            letter = d == 0 || letterSet.empty() ? RandomAlphabetLetter() : randomLetter();
        }
    }
    open[static_cast<std::size_t>(currentGridIndex)]->SetNewLetter(card, letter);
}

std::vector<std::string> GridManager::GetNotFindWord() const {
    std::vector<std::string> words;
    for (const LevelWords& word : LevelManager::instance->currentLevel->LevelDatas.LevelWords) {
        if (!word.IsFind)
            words.push_back(word.Word);
    }
    return words;
}

std::vector<std::string> GridManager::GetWordAreaLetters() const {
    std::vector<std::string> letters;
    for (const WordAreaCard& slot :
         LevelManager::instance->WordAreaData->wordAreaGrid.WordAreaCards) {
        if (slot.IsActive && slot.IsFull)
            letters.push_back(slot.Letter);
    }
    return letters;
}

std::vector<std::string> GridManager::FindWordFromList(
    const std::vector<std::string>& wordAreaLetter,
    const std::vector<GridElementHandler*>& activeGridElementHandler) {
    std::string letters;
    for (const std::string& letter : wordAreaLetter) letters += letter;
    // Every candidate equally likely.
    const std::optional<std::string_view> word = VocabularyController::Instance->PickOneOfAllWords(
        letters, WordAreaManager::Instance->GetActiveHandlerCount(),
        [](int count) { return Engine::Random::Range(0, count); });
    if (!word)
        return {};
    std::vector<std::string> result = SplitUtf8(*word);
    // A letter standing twice in the word area is subtracted twice.
    for (const std::string& letter : wordAreaLetter) {
        auto found = std::find(result.begin(), result.end(), letter);
        if (found != result.end())
            result.erase(found);
    }
    // What the player can already take from the board is not dealt again.
    std::erase_if(result, [&](const std::string& letter) {
        return IsThereLetterOnWordArea(letter, activeGridElementHandler);
    });
    return result;
}

bool GridManager::IsThereLetterOnWordArea(
    const std::string& letter, const std::vector<GridElementHandler*>& activeGridElementHandler) {
    const std::string wanted = UpperCase(letter);
    bool found = false;
    for (std::size_t i = 0; i < activeGridElementHandler.size(); ++i) {
        const GridElementHandler* cell = activeGridElementHandler[i];
        if (!cell->WordCards.empty() && UpperCase(cell->WordCards.back()->Letter) == wanted) {
            wordLetterHandlerIndex.push_back(static_cast<int>(i));
            found = true;
            break;
        }
    }
    std::sort(wordLetterHandlerIndex.begin(), wordLetterHandlerIndex.end());
    return found;
}

int GridManager::FindEmptyWordArea(
    const std::vector<GridElementHandler*>& activeGridElementHandler) const {
    for (std::size_t i = 0; i < activeGridElementHandler.size(); ++i) {
        if (activeGridElementHandler[i]->WordCards.empty())
            return static_cast<int>(i);
    }
    return -1;
}

std::string GridManager::RandomAlphabetLetter() const {
    const std::vector<char16_t>& alphabet = DataManager::Instance->alphabetText;
    return EncodeUtf8(alphabet[static_cast<std::size_t>(Engine::Random::Range(0, 26))]);
}

}  // namespace Zephyrtiles
