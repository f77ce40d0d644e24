#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/LevelWords.h"
#include "platform/scene/Component.h"
#include "words/Dictionary.h"

namespace Zephyrtiles {

// The two word lists words are tested against: the dictionary, built from its text once per
// run and shared by every scene load, and the current level's target words, replaced whenever a
// level is built. The word check asks the dictionary up to once per letter on every press, and
// the deal asks it for every entry holding some letters.
class VocabularyController : public Engine::Component {
public:
    static inline VocabularyController* Instance = nullptr;

    std::vector<std::string> LevelWordsArray;  // the current level's target words
    // The dictionary text, set in the scene; let go once the dictionary holds it.
    std::string Words;

    // The dictionary entries in file order, which every lookup reads.
    const Dictionary& Entries() const { return *_dictionary; }

    void LoadLevelWords(const std::vector<LevelWords>& levelWordsList);
    // The index of the target word equal to `word` regardless of case, found or not; -1 if none.
    int FindTheWordFromLevelWords(const std::string& word) const;
    // Whether the dictionary holds `word` exactly (case-sensitive, spaces included).
    bool SearchWithForeach(const std::string& word) const { return _dictionary->Contains(word); }
    // The dictionary entries, in dictionary order, that contain every character of `letters` and
    // are at most `wordSize` characters long.
    std::vector<std::string> FindAllWords(const std::string& letters, int wordSize) const;
    // The same words as positions in Entries(), in the same order: a caller that wants one of
    // many need not copy them all.
    std::vector<std::uint32_t> FindAllWordPositions(const std::string& letters, int wordSize) const;
    // One of FindAllWords' words, the one at the index that choose gives for their count (called
    // once, only when there is a word); none when there is none. Counts instead of listing, so
    // that one common letter (thousands of words) stays cheap.
    std::optional<std::string_view> PickOneOfAllWords(
        const std::string& letters, int wordSize,
        const std::function<int(int count)>& choose) const;

    // The same two answers by scanning every entry, without the index: the reference that the
    // indexed answers are held to.
    bool SearchByScan(const std::string& word) const;
    std::vector<std::string> FindAllWordsByScan(const std::string& letters, int wordSize) const;

    // The text's entries: LF and CR each end one, nothing is trimmed, empty entries are kept.
    static std::vector<std::string> CutEntries(std::string_view text);
    // Whether a dictionary text can be spelt with the cards: every entry empty or made of the
    // alphabet's letters (each a one-character string), and one entry at least a word. False
    // with "line N: ..." naming the first entry that is not.
    static bool CheckEntries(std::string_view text, const std::vector<std::string>& alphabet,
                             std::string& problem);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    static int CheckLevelWords(const std::vector<std::string>& array, const std::string& target);

    std::shared_ptr<const Dictionary> _dictionary;
};

}  // namespace Zephyrtiles
