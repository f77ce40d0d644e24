#include "words/WordAreaManager.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "board/Extensions.h"
#include "board/GridManager.h"
#include "board/LetterHandler.h"
#include "board/LetterPoolManager.h"
#include "board/WordGrid.h"
#include "core/LevelManager.h"
#include "core/PlayerProgress.h"
#include "platform/scene/SceneObject.h"
#include "platform/time/Time.h"
#include "ui/CoinManager.h"
#include "ui/CompletedParticleHandler.h"
#include "ui/LootParticleHandler.h"
#include "ui/ParticlePoolManager.h"
#include "words/WordHandler.h"

namespace Zephyrtiles {

void WordAreaManager::Awake() {
    Instance = this;
}

void WordAreaManager::OnDestroy() {
    if (Instance == this)
        Instance = nullptr;
}

void WordAreaManager::GenerateWordArea(Zephyrtiles::WordAreaData& wordAreaData,
                                       LevelData& levelData) {
    const WordAreaGrid& grid = wordAreaData.wordAreaGrid;
    GridSizeX = grid.Row;
    GridSizeZ = grid.Column;
    CellSize = wordAreaData.CellSize;
    _currentAreaCount = static_cast<int>(grid.WordAreaCards.size());
    // One slot along Z per record; Column only places the row in its container.
    glm::vec3 origin = Extensions::CalculateGridOrigin(GridSizeX, GridSizeZ, CellSize);
    // The slots go under the word-area container and into WordHandlers in the order they are
    // made, which is slot order.
    WordGrid wordGrid(GridSizeX, _currentAreaCount, CellSize, SlotTemplate, origin,
                      WordAreaContainer);
    for (Engine::SceneObject* slot : wordGrid.Build())
        AddHandlerList(slot->GetComponent<WordHandler>());
    LoadWordAreaData(wordAreaData, levelData.LevelDatas.LevelIndex);
    CalculateWordAreaSize(_currentAreaCount);
}

void WordAreaManager::LoadWordAreaData(Zephyrtiles::WordAreaData& wordAreaData, int levelIndex) {
    // A full slot restores its card and writes its record back as it was.
    const std::vector<WordAreaCard>& records = wordAreaData.wordAreaGrid.WordAreaCards;
    for (std::size_t i = 0; i < records.size(); ++i)
        WordHandlers[i]->LoadInformation(records[i], levelIndex);
}

void WordAreaManager::AddHandlerList(WordHandler* wordHandler) {
    if (std::find(WordHandlers.begin(), WordHandlers.end(), wordHandler) == WordHandlers.end())
        WordHandlers.push_back(wordHandler);
}

std::string WordAreaManager::GetWordFromWordArea() const {
    std::string word;
    for (int i = 0; i < _currentAreaCount; ++i) {
        const std::optional<std::string>& letter =
            WordHandlers[static_cast<std::size_t>(i)]->GetLetter();
        if (!letter.has_value())
            continue;  // locked since the level was built: neither a letter nor a gap
        if (letter->empty())
            break;
        word += *letter;
    }
    return word;
}

int WordAreaManager::GetActiveHandlerCount() const {
    int levelIndex = LevelManager::instance->currentLevel->LevelDatas.LevelIndex;
    return static_cast<int>(
        std::count_if(WordHandlers.begin(), WordHandlers.end(), [levelIndex](const WordHandler* s) {
            return s->IsActive && !s->IsLock && levelIndex >= s->LockLevelCount;
        }));
}

void WordAreaManager::ResetWordArea(int lastWordAreaIndex) {
    WordHandlers[static_cast<std::size_t>(lastWordAreaIndex)]->ResetLetter();
}

void WordAreaManager::ResetAllHandler(bool /*isWin*/) {
    for (WordHandler* slot : WordHandlers) {
        if (slot->IsFull && slot->CurrentLetterHandler != nullptr)
            LetterPoolManager::Instance->BackToPool(slot->CurrentLetterHandler->gameObject());
        slot->ResetLetter();
    }
}

void WordAreaManager::CalculateWordAreaSize(int OpenAreaCount) {
    // Longer rows shrink to stay on screen; ten or more keep the scene's own scale.
    if (OpenAreaCount <= 5) {
        WordAreaContainer->SetLocalScale(glm::vec3(1.0f, 1.0f, 1.0f));
    } else if (OpenAreaCount == 6) {
        WordAreaContainer->SetLocalScale(glm::vec3(0.9f, 1.0f, 0.9f));
    } else if (OpenAreaCount == 7) {
        WordAreaContainer->SetLocalScale(glm::vec3(0.8f, 1.0f, 0.8f));
    } else if (OpenAreaCount <= 9) {
        WordAreaContainer->SetLocalScale(glm::vec3(0.6f, 1.0f, 0.6f));
    }
}

void WordAreaManager::CompleteWord(int wordLength) {
    ParticlePoolManager* particles = ParticlePoolManager::Instance;
    for (int i = 0; i < wordLength; ++i) {
        WordHandler* slot = WordHandlers[static_cast<std::size_t>(i)];
        const glm::vec3 at = slot->transform()->position();

        Engine::SceneObject* rainbow = particles->GetRainbowParticle();
        rainbow->transform().SetPosition(at);
        rainbow->SetActive(true);
        rainbow->GetComponent<LootParticleHandler>()->StartParticle();

        Engine::SceneObject* cloud = particles->GetCloudParticle();
        cloud->transform().SetPosition(at);
        cloud->SetActive(true);
        cloud->GetComponent<CompletedParticleHandler>()->StartParticle();

        slot->CurrentLetterHandler->GoToComplete(at);
        slot->ResetLetter();
    }
    // Paid at once; the coins that follow only feed the separate gold store.
    PlayerProgress* progress = PlayerProgress::instance;
    progress->StoreCurrency(progress->Currency() + static_cast<float>(wordLength * GoldFactor));
    GridManager::Instance->ControlLockGridElementsOpenable();
    RunTime::Managers::CoinManager::instance->AddGolds(WordHandlers[0]->transform()->position(),
                                                       wordLength, GoldFactor, kCoinScale);
}

void WordAreaManager::Shake() {
    // A shake stopped halfway would leave its letters off their slots.
    if (!_shaking)
        StartCoroutine(ShakeLetters());
}

Engine::Routine WordAreaManager::ShakeLetters() {
    struct Shaken {
        WordHandler* slot;
        LetterHandler* card;
        glm::vec3 rest;    // local
        glm::vec3 put;     // local, as the shake last put it
        glm::vec3 restAt;  // world
    };
    std::vector<Shaken> cards;
    for (WordHandler* slot : WordHandlers) {
        if (slot->IsFull && slot->CurrentLetterHandler != nullptr) {
            Engine::Transform* t = slot->CurrentLetterHandler->transform();
            cards.push_back({slot, slot->CurrentLetterHandler, t->localPosition(),
                             t->localPosition(), t->position()});
        }
    }
    // Only a card still where the shake left it is the shake's: a tween or a tap that moved it
    // since has the last word on where it goes.
    auto ours = [](const Shaken& c) {
        return c.slot->CurrentLetterHandler == c.card &&
               c.card->gameObject()->activeInHierarchy() &&
               c.card->transform()->localPosition() == c.put;
    };
    _shaking = true;
    for (float t = 0.0f; t < kShakeSeconds; t += Engine::Time::deltaTime) {
        const float fade = 1.0f - t / kShakeSeconds;
        const float dx =
            kShakeWidth * fade *
            std::sin(2.0f * std::numbers::pi_v<float> * kShakeTurns * t / kShakeSeconds);
        for (Shaken& c : cards) {
            if (!ours(c))
                continue;
            c.card->transform()->SetPosition(c.restAt + glm::vec3(dx, 0.0f, 0.0f));
            c.put = c.card->transform()->localPosition();
        }
        co_await Engine::NextFrame{};
    }
    for (Shaken& c : cards) {
        if (ours(c))
            c.card->transform()->SetLocalPosition(c.rest);
    }
    _shaking = false;
}

}  // namespace Zephyrtiles
