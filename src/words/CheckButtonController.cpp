#include "words/CheckButtonController.h"

#include <string>
#include <vector>

#include "core/LevelManager.h"
#include "data/LetterText.h"
#include "input/DealButtonController.h"
#include "platform/tween/Tween.h"
#include "ui/CanvasController.h"
#include "ui/GameSounds.h"
#include "ui/SoundManager.h"
#include "words/VocabularyController.h"
#include "words/WordAreaManager.h"

namespace Zephyrtiles {

void CheckButtonController::Awake() {
    Instance = this;
}

void CheckButtonController::OnDestroy() {
    if (Instance == this)
        Instance = nullptr;
}

void CheckButtonController::PressButton() {
    CanPress = false;
    DealButtonController::Instance->CanPress = false;
    // No ease is chosen, so the tweening default applies to both halves.
    Engine::Tweens::ScaleY(*transform(), _animScaleSize, _animDuration).OnComplete([this] {
        CheckWord();
        Engine::Tweens::ScaleY(*transform(), 1.0f, _animDuration).OnComplete([this] {
            DealButtonController::Instance->CanPress = true;
            CanPress = true;
        });
    });
}

void CheckButtonController::CheckWord() {
    // Letters may take more than one byte each; the word is shortened a character at a time.
    std::vector<std::string> letters = SplitUtf8(WordAreaManager::Instance->GetWordFromWordArea());
    LevelDatas& record = LevelManager::instance->currentLevel->LevelDatas;
    VocabularyController* vocabulary = VocabularyController::Instance;
    const std::size_t tries = letters.size();
    int accepted = 0;
    for (std::size_t i = 0; i < tries && accepted == 0; ++i) {
        std::string word;
        for (const std::string& letter : letters) word += letter;
        const int length = static_cast<int>(letters.size());
        // At each length a target word wins over a dictionary word; only it is marked found.
        const int target = vocabulary->FindTheWordFromLevelWords(word);
        if (target != -1) {
            WordAreaManager::Instance->CompleteWord(length);
            record.LevelWords[static_cast<std::size_t>(target)].IsFind = true;
            accepted = length;
            SoundManager::WordFound(length, true);
        } else if (vocabulary->SearchWithForeach(word)) {
            WordAreaManager::Instance->CompleteWord(length);
            accepted = length;
            SoundManager::WordFound(length, false);
        } else if (letters.size() >= 2) {
            letters.pop_back();
        }
    }
    if (accepted == 0) {
        SoundManager::Cue(GameSounds::kRejected);
        LevelManager::instance->CheckLevelFinish();
        return;
    }
    record.CompletedCount += accepted;
    CanvasController::instance->SetSliderValue(static_cast<float>(record.CompletedCount) /
                                               static_cast<float>(record.TotalLetterCount));
    LevelManager::instance->CheckLevelFinish();
}

}  // namespace Zephyrtiles
