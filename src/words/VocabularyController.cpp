#include "words/VocabularyController.h"

#include <cstddef>

#include "data/LetterText.h"

namespace Zephyrtiles {

namespace {

bool IsContinuation(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

// Characters as SplitUtf8 cuts them, counted without building them: one starts at the first byte
// and at every byte that is not a continuation byte.
std::size_t CharacterCount(std::string_view text) {
    std::size_t count = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (i == 0 || !IsContinuation(text[i]))
            ++count;
    }
    return count;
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
    for (const std::string& entry : LevelWordsArray1) {
        if (entry == word)
            return true;
    }
    return false;
}

std::vector<std::string> VocabularyController::FindAllWords(const std::string& letters,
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
