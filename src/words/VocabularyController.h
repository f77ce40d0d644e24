#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "data/LevelWords.h"
#include "platform/scene/Component.h"

namespace Zephyrtiles {

// The two word lists words are tested against: the dictionary, cut from its text once when the
// component is created, and the current level's target words, replaced whenever a level is built.
// The dictionary lookups answer from an index built with the dictionary: the word check asks
// up to once per letter on every press, and the deal asks for every entry holding some letters.
class VocabularyController : public Engine::Component {
public:
    static inline VocabularyController* Instance = nullptr;

    std::vector<std::string> newList;          // the dictionary entries in file order
    std::vector<std::string> LevelWordsArray;  // the current level's target words
    // The dictionary that every lookup reads; the index is built from it, so it is not changed
    // after creation.
    std::vector<std::string> LevelWordsArray1;
    std::string Words;  // the dictionary text, set in the scene

    void LoadLevelWords(const std::vector<LevelWords>& levelWordsList);
    // The index of the target word equal to `word` regardless of case, found or not; -1 if none.
    int FindTheWordFromLevelWords(const std::string& word) const;
    // Whether the dictionary holds `word` exactly (case-sensitive, spaces included).
    bool SearchWithForeach(const std::string& word) const;
    // The dictionary entries, in dictionary order, that contain every character of `letters` and
    // are at most `wordSize` characters long.
    std::vector<std::string> FindAllWords(const std::string& letters, int wordSize) const;
    // The same words as positions in LevelWordsArray1, in the same order: a caller that wants
    // one of many need not copy them all.
    std::vector<std::uint32_t> FindAllWordPositions(const std::string& letters, int wordSize) const;
    // One of FindAllWords' words, the one at the index that choose gives for their count (called
    // once, only when there is a word); null when there is none. Counts instead of listing, so
    // that one common letter (thousands of words) stays cheap.
    const std::string* PickOneOfAllWords(const std::string& letters, int wordSize,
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
    void BuildIndex();
    // The positions, ascending, of the entries whose mask has every bit of `needed` and that
    // are at most `wordSize` characters long.
    std::vector<std::uint32_t> EntriesWithBits(std::uint32_t needed, std::uint32_t wordSize) const;
    const std::vector<std::uint32_t>& RarestList(std::uint32_t needed) const;
    // PickOneOfAllWords for a single letter, which has bit `bit`, read from the count tables.
    const std::string* PickOneWithBit(std::size_t bit, std::uint32_t wordSize,
                                      const std::function<int(int count)>& choose) const;

    static int CheckLevelWords(const std::vector<std::string>& array, const std::string& target);
    static std::vector<std::string> FindWordsWithLetters(const std::vector<std::string>& array,
                                                         const std::string& letters, int wordSize);
    // `letters` as SplitUtf8 cuts them.
    static bool ContainsOnlyLetters(std::string_view word, const std::vector<std::string>& letters);

    // A hash set of the entries, open addressing over a power-of-two table at most half full:
    // each slot holds the upper half of an entry's hash and its position in LevelWordsArray1
    // plus one (0 for an empty slot). Flat, so that building it allocates once.
    struct EntrySlot {
        std::uint32_t hashHigh = 0;
        std::uint32_t entryPlusOne = 0;
    };
    std::vector<EntrySlot> _entrySlots;
    // Per entry of LevelWordsArray1: one bit for each of A to Z it holds, and six shared bits for
    // all other characters; an entry lacking a bit of the letters cannot hold them all.
    std::vector<std::uint32_t> _letterMasks;
    std::vector<std::uint32_t> _characterCounts;
    // For each mask bit, the positions of the entries that have it, ascending: the entries
    // holding the rarest of some letters are the only ones that can hold them all.
    std::array<std::vector<std::uint32_t>, 32> _entriesWithBit;
    // Each bit's entries cut into blocks of kCountBlock, in list order. Row j of a bit's table
    // holds, for every n up to the longest entry, how many entries of the blocks before block j
    // have at most n characters; the last row holds the whole list's counts. A deal with one
    // letter in the word area counts its candidates with one read and finds the chosen one's
    // block by bisection, then walks only that block. Empty when the longest entry is too long
    // to tabulate.
    static constexpr std::size_t kCountBlock = 256;
    std::size_t _countColumns = 0;  // the longest entry's character count plus one
    std::array<std::vector<std::uint32_t>, 32> _blockCountsUpTo;
    // The character counts of each bit's entries, in list order and side by side, so that the
    // walk inside the chosen block reads one dense array.
    std::array<std::vector<std::uint32_t>, 32> _countsOfEntriesWithBit;
};

}  // namespace Zephyrtiles
