#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "data/LevelWords.h"
#include "platform/scene/Component.h"

namespace Zephyrtiles {

// The two word lists words are tested against: the dictionary, cut from its text once when the
// component is created, and the current level's target words, replaced whenever a level is built.
class VocabularyController : public Engine::Component {
public:
    static inline VocabularyController* Instance = nullptr;

    std::vector<std::string> newList;           // the dictionary entries in file order
    std::vector<std::string> LevelWordsArray;   // the current level's target words
    std::vector<std::string> LevelWordsArray1;  // the dictionary that every lookup reads
    std::string Words;                          // the dictionary text, set in the scene

    void LoadLevelWords(const std::vector<LevelWords>& levelWordsList);
    // The index of the target word equal to `word` regardless of case, found or not; -1 if none.
    int FindTheWordFromLevelWords(const std::string& word) const;
    // Whether the dictionary holds `word` exactly (case-sensitive, spaces included).
    bool SearchWithForeach(const std::string& word) const;
    // The dictionary entries, in dictionary order, that contain every character of `letters` and
    // are at most `wordSize` characters long.
    std::vector<std::string> FindAllWords(const std::string& letters, int wordSize) const;

    // The text's entries: LF and CR each end one, nothing is trimmed, empty entries are kept.
    static std::vector<std::string> CutEntries(std::string_view text);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    static int CheckLevelWords(const std::vector<std::string>& array, const std::string& target);
    static std::vector<std::string> FindWordsWithLetters(const std::vector<std::string>& array,
                                                         const std::string& letters, int wordSize);
    // `letters` as SplitUtf8 cuts them.
    static bool ContainsOnlyLetters(std::string_view word, const std::vector<std::string>& letters);
};

}  // namespace Zephyrtiles
