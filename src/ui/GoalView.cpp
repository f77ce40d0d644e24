/*
 * Turns the current level's record into the goal texts. The static functions read the record
 * afresh on each call and answer with empty, zero or false when there is no level; Update writes
 * their answers to whichever texts are wired. Nothing is cached between frames, so a change of
 * level or a newly found word shows at the next Update.
 */
#include "ui/GoalView.h"

#include <algorithm>

#include "core/LevelManager.h"
#include "data/LetterText.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Text.h"

namespace Zephyrtiles {

namespace {

const LevelDatas* Record() {
    const LevelManager* levels = LevelManager::instance;
    return levels != nullptr && levels->currentLevel != nullptr ? &levels->currentLevel->LevelDatas
                                                                : nullptr;
}

// Letters spaced out, so that a blank reads as one mark a letter.
std::string Spaced(const std::string& word) {
    std::string spaced;
    // Splits by letter rather than by byte, so that a space never lands inside a multi-byte
    // letter.
    for (const std::string& letter : SplitUtf8(word)) {
        if (!spaced.empty())
            spaced += ' ';
        spaced += letter;
    }
    return spaced;
}

}  // namespace

void GoalView::Awake() {
    instance = this;
}

void GoalView::OnDestroy() {
    if (instance == this)
        instance = nullptr;
}

std::vector<std::string> GoalView::Blanks() {
    std::vector<std::string> blanks;
    if (const LevelDatas* record = Record()) {
        for (const LevelWords& target : record->LevelWords) {
            // The marks count letters, not bytes: a hidden four-letter word gives "____" even if
            // some of its letters take two bytes.
            blanks.push_back(target.IsFind ? UpperCase(target.Word)
                                           : std::string(SplitUtf8(target.Word).size(), '_'));
        }
    }
    return blanks;
}

int GoalView::Done() {
    const LevelDatas* record = Record();
    return record != nullptr ? record->CompletedCount : 0;
}

int GoalView::Needed() {
    const LevelDatas* record = Record();
    return record != nullptr ? record->TotalLetterCount : 0;
}

bool GoalView::WantsAnyWordHint() {
    const LevelDatas* record = Record();
    // all_of is true for an empty list, so without this check a level with no target words could
    // call for the hint.
    if (record == nullptr || record->LevelWords.empty())
        return false;
    const bool allFound = std::all_of(record->LevelWords.begin(), record->LevelWords.end(),
                                      [](const LevelWords& target) { return target.IsFind; });
    return allFound && record->CompletedCount < record->TotalLetterCount;
}

void GoalView::Update() {
    if (wordsText != nullptr) {
        std::string shown;
        for (const std::string& blank : Blanks()) {
            // Wider than the single space between letters, so that two words stay apart: "C A T
            // _ _ _".
            if (!shown.empty())
                shown += "   ";
            shown += Spaced(blank);
        }
        wordsText->text = shown;
    }
    if (progressText != nullptr)
        progressText->text = std::to_string(Done()) + "/" + std::to_string(Needed());
    if (hintText != nullptr)
        hintText->gameObject()->SetActive(WantsAnyWordHint());
}

}  // namespace Zephyrtiles
