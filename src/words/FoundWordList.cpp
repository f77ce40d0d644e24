/*
 * Gathers the words accepted in this play and, on request, joins to a copy of them the current
 * level's target words already marked as found, so the level's record is only read.
 */
#include "words/FoundWordList.h"

#include <algorithm>

#include "core/EventManager.h"
#include "core/LevelManager.h"

namespace Zephyrtiles {

namespace {

bool Holds(const std::vector<std::string>& words, const std::string& word) {
    return std::find(words.begin(), words.end(), word) != words.end();
}

}  // namespace

void FoundWordList::Awake() {
    Instance = this;
    // A restart deals the level again from nothing found.
    if (EventManager::instance != nullptr)
        _restart = EventManager::instance->OnClickRestartButton += [this] { _words.clear(); };
}

void FoundWordList::OnDestroy() {
    // The handler captures this, so it must be unhooked before the component is gone.
    if (EventManager::instance != nullptr)
        EventManager::instance->OnClickRestartButton -= _restart;
    if (Instance == this)
        Instance = nullptr;
}

void FoundWordList::Add(const std::string& word) {
    if (!word.empty() && !Holds(_words, word))
        _words.push_back(word);
}

std::vector<std::string> FoundWordList::Words() const {
    std::vector<std::string> words = _words;
    const LevelManager* levels = LevelManager::instance;
    if (levels == nullptr || levels->currentLevel == nullptr)
        return words;
    for (const LevelWords& target : levels->currentLevel->LevelDatas.LevelWords) {
        // Tested against the growing copy: with CAT and DOG in _words and DOG and SUN marked, the
        // result is CAT, DOG, SUN.
        if (target.IsFind && !Holds(words, target.Word))
            words.push_back(target.Word);
    }
    return words;
}

}  // namespace Zephyrtiles
