#include "words/VocabularyController.h"

#include <algorithm>
#include <cstddef>
#include <functional>
#include <limits>

#include "data/LetterText.h"

namespace Zephyrtiles {

namespace {

bool IsContinuation(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

// Each character of `text` as SplitUtf8 cuts it, without building them: one starts at the first
// byte and at every byte that is not a continuation byte.
template <typename Visit>
void ForEachCharacter(std::string_view text, Visit visit) {
    std::size_t start = 0;
    for (std::size_t i = 1; i <= text.size(); ++i) {
        if (i == text.size() || !IsContinuation(text[i])) {
            visit(text.substr(start, i - start));
            start = i;
        }
    }
}

std::size_t CharacterCount(std::string_view text) {
    std::size_t count = 0;
    ForEachCharacter(text, [&count](std::string_view) { ++count; });
    return count;
}

constexpr int kLetterBits = 26;
constexpr int kSharedBits = 6;
constexpr std::uint32_t kLetterMask = (1u << kLetterBits) - 1;

// A to Z own a bit each, so for letters among them the mask test alone decides; any other
// character shares one of the remaining bits and still has to be looked for.
std::uint32_t CharacterBit(std::string_view character) {
    if (character.size() == 1 && character[0] >= 'A' && character[0] <= 'Z')
        return 1u << (character[0] - 'A');
    return 1u << (kLetterBits + std::hash<std::string_view>{}(character) % kSharedBits);
}

std::uint32_t LetterMask(std::string_view text) {
    std::uint32_t mask = 0;
    ForEachCharacter(text,
                     [&mask](std::string_view character) { mask |= CharacterBit(character); });
    return mask;
}

// Whether `character`, one part of SplitUtf8, is one of the characters of `word`: a byte match
// counts only where a character of `word` starts and ends, so a multi-byte letter is never found
// inside another one.
bool HasCharacter(std::string_view word, std::string_view character) {
    for (std::size_t at = word.find(character); at != std::string_view::npos;
         at = word.find(character, at + 1)) {
        const std::size_t end = at + character.size();
        const bool starts = at == 0 || !IsContinuation(word[at]);
        const bool ends = end == word.size() || !IsContinuation(word[end]);
        if (starts && ends)
            return true;
    }
    return false;
}

}  // namespace

void VocabularyController::Awake() {
    Instance = this;
    newList = CutEntries(Words);
    LevelWordsArray1 = newList;
    BuildIndex();
}

void VocabularyController::BuildIndex() {
    _entrySet.clear();
    _entrySet.reserve(LevelWordsArray1.size());
    _letterMasks.clear();
    _letterMasks.reserve(LevelWordsArray1.size());
    _characterCounts.clear();
    _characterCounts.reserve(LevelWordsArray1.size());
    constexpr std::size_t kMostCounted = std::numeric_limits<std::uint32_t>::max();
    for (const std::string& entry : LevelWordsArray1) {
        _entrySet.insert(entry);
        _letterMasks.push_back(LetterMask(entry));
        _characterCounts.push_back(
            static_cast<std::uint32_t>(std::min(CharacterCount(entry), kMostCounted)));
    }
}

void VocabularyController::OnDestroy() {
    if (Instance == this)
        Instance = nullptr;
}

std::vector<std::string> VocabularyController::CutEntries(std::string_view text) {
    std::vector<std::string> entries;
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\n' || text[i] == '\r') {
            entries.emplace_back(text.substr(start, i - start));
            start = i + 1;
        }
    }
    // What follows the last line end is an entry too, empty when the text ends with one.
    entries.emplace_back(text.substr(start));
    return entries;
}

void VocabularyController::LoadLevelWords(const std::vector<LevelWords>& levelWordsList) {
    std::vector<std::string> words;
    words.reserve(levelWordsList.size());
    for (const LevelWords& entry : levelWordsList) words.push_back(entry.Word);
    LevelWordsArray = std::move(words);
}

int VocabularyController::FindTheWordFromLevelWords(const std::string& word) const {
    return CheckLevelWords(LevelWordsArray, word);
}

int VocabularyController::CheckLevelWords(const std::vector<std::string>& array,
                                          const std::string& target) {
    const std::string upperTarget = UpperCase(target);
    for (std::size_t i = 0; i < array.size(); ++i) {
        if (UpperCase(array[i]) == upperTarget)
            return static_cast<int>(i);
    }
    return -1;
}

bool VocabularyController::SearchWithForeach(const std::string& word) const {
    return _entrySet.contains(word);
}

bool VocabularyController::SearchByScan(const std::string& word) const {
    for (const std::string& entry : LevelWordsArray1) {
        if (entry == word)
            return true;
    }
    return false;
}

std::vector<std::string> VocabularyController::FindAllWords(const std::string& letters,
                                                            int wordSize) const {
    // No entry holds an empty set of letters, and none is shorter than nothing.
    if (letters.empty() || wordSize < 0)
        return {};
    const std::uint32_t needed = LetterMask(letters);
    const auto size = static_cast<std::uint32_t>(wordSize);
    const bool maskDecides = (needed & ~kLetterMask) == 0;
    const std::vector<std::string> characters =
        maskDecides ? std::vector<std::string>{} : SplitUtf8(letters);
    std::vector<std::string> found;
    for (std::size_t i = 0; i < _letterMasks.size(); ++i) {
        if ((_letterMasks[i] & needed) != needed || _characterCounts[i] > size)
            continue;
        if (maskDecides || ContainsOnlyLetters(LevelWordsArray1[i], characters))
            found.push_back(LevelWordsArray1[i]);
    }
    return found;
}

std::vector<std::string> VocabularyController::FindAllWordsByScan(const std::string& letters,
                                                                  int wordSize) const {
    return FindWordsWithLetters(LevelWordsArray1, letters, wordSize);
}

std::vector<std::string> VocabularyController::FindWordsWithLetters(
    const std::vector<std::string>& array, const std::string& letters, int wordSize) {
    // Cut once per call, not once per entry.
    const std::vector<std::string> characters = SplitUtf8(letters);
    std::vector<std::string> found;
    for (const std::string& entry : array) {
        if (ContainsOnlyLetters(entry, characters) &&
            static_cast<long long>(CharacterCount(entry)) <= wordSize)
            found.push_back(entry);
    }
    return found;
}

bool VocabularyController::ContainsOnlyLetters(std::string_view word,
                                               const std::vector<std::string>& letters) {
    if (letters.empty())
        return false;
    for (const std::string& letter : letters) {
        if (!HasCharacter(word, letter))
            return false;
    }
    return true;
}

}  // namespace Zephyrtiles
