/*
 * Checks the word in the word area when the button is pressed, and records the result. PressButton
 * squeezes the button, runs CheckWord at the midpoint and springs back; CheckWord reads the
 * letters, has Judge pick the accepted length, then either refuses the word or updates the level's
 * record, progress bar and listeners. CanComplete asks the same Judge, so it agrees with what a
 * press would accept for the same letters.
 */
#include "words/CheckButtonController.h"

#include <string>
#include <vector>

#include "core/LevelManager.h"
#include "data/LetterText.h"
#include "input/DealButtonController.h"
#include "platform/tween/Tween.h"
#include "ui/CanvasController.h"
#include "ui/GameSounds.h"
#include "ui/NoticeView.h"
#include "ui/SoundManager.h"
#include "words/FoundWordList.h"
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
    // Both buttons are locked until the second tween ends, so a deal or another press can't change
    // the letters in mid-check. CanPress is not tested here; that is left to the caller.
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

// Finds the longest accepted word that starts at the first letter, dropping letters from the end.
// If C A T S X is no word but C A T S is, the answer has length 4. The target is the index of the
// level word, or -1 for a word found only in the dictionary.
CheckButtonController::Answer CheckButtonController::Judge(std::vector<std::string> letters) {
    const VocabularyController* vocabulary = VocabularyController::Instance;
    if (vocabulary == nullptr)
        return {};
    // Letters may take more than one byte each; the word is shortened a character at a time.
    const std::size_t tries = letters.size();
    // The count is taken before letters are dropped: five letters are tried at lengths 5 down to
    // 1, and an empty list is not tried at all.
    for (std::size_t i = 0; i < tries; ++i) {
        std::string word;
        for (const std::string& letter : letters) word += letter;
        const int length = static_cast<int>(letters.size());
        // At each length a target word wins over a dictionary word; only it is marked found.
        const int target = vocabulary->FindTheWordFromLevelWords(word);
        if (target != -1)
            return {length, target};
        if (vocabulary->SearchWithForeach(word))
            return {length, -1};
        if (letters.size() >= 2)
            letters.pop_back();
    }
    return {};
}

bool CheckButtonController::CanComplete() const {
    const WordAreaManager* words = WordAreaManager::Instance;
    // CanPress and the null test come first, so the vocabulary isn't searched during a press or
    // without a word area.
    return CanPress && words != nullptr &&
           Judge(SplitUtf8(words->GetWordFromWordArea())).length > 0;
}

void CheckButtonController::CheckWord() {
    const std::vector<std::string> letters =
        SplitUtf8(WordAreaManager::Instance->GetWordFromWordArea());
    // A reference, so the changes below go into the current level's own data.
    LevelDatas& record = LevelManager::instance->currentLevel->LevelDatas;
    const Answer answer = Judge(letters);
    if (answer.length == 0) {
        // The shipped dictionary holds no word under three letters, so a short word is refused
        // for its length.
        const bool tooShort = static_cast<int>(letters.size()) < kShortestWord;
        NoticeView::Tell(tooShort ? kTooShort : kNotAWord);
        WordAreaManager::Instance->Shake();
        SoundManager::Cue(GameSounds::kRejected);
        LevelManager::instance->CheckLevelFinish();
        return;
    }
    // The list gets just the accepted leading letters, not the rest of the word area.
    if (FoundWordList::Instance != nullptr) {
        std::string word;
        for (int i = 0; i < answer.length; ++i) word += letters[static_cast<std::size_t>(i)];
        FoundWordList::Instance->Add(word);
    }
    WordAreaManager::Instance->CompleteWord(answer.length);
    // Spelled from the letters read at the start, so it doesn't depend on what CompleteWord leaves
    // in the area.
    std::string word;
    for (int i = 0; i < answer.length; ++i) word += letters[static_cast<std::size_t>(i)];
    // A dictionary word has target -1, which must not be used as an index.
    if (answer.target != -1)
        record.LevelWords[static_cast<std::size_t>(answer.target)].IsFind = true;
    SoundManager::WordFound(answer.length, answer.target != -1);
    // Progress counts letters, not words: with 12 of 30 done, a three-letter word gives 15 / 30
    // and sets the slider to 0.5.
    record.CompletedCount += answer.length;
    CanvasController::instance->SetSliderValue(static_cast<float>(record.CompletedCount) /
                                               static_cast<float>(record.TotalLetterCount));
    // Listeners run once the record and slider are up to date, and before the level is checked for
    // its end.
    OnWordFound.Invoke(word);
    LevelManager::instance->CheckLevelFinish();
}

}  // namespace Zephyrtiles
