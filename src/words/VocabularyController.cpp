#include "words/VocabularyController.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>

#include "data/LetterText.h"

namespace Zephyrtiles {

bool VocabularyController::CheckEntries(std::string_view text,
                                        const std::vector<std::string>& alphabet,
                                        std::string& problem) {
    // One-byte letters by table: the shipped dictionary has a quarter of a million characters,
    // and this runs at every start.
    std::array<bool, 256> oneByteLetter{};
    for (const std::string& letter : alphabet) {
        if (letter.size() == 1)
            oneByteLetter[static_cast<unsigned char>(letter[0])] = true;
    }
    // A dictionary of one-byte letters and line ends, as shipped, passes in one tight scan (one
    // look-up a byte, its kinds gathered as bits); only a text with anything else takes the walk
    // by characters that names what it found.
    constexpr std::uint8_t kLetter = 1;
    constexpr std::uint8_t kLineEnd = 2;
    constexpr std::uint8_t kOther = 4;
    std::array<std::uint8_t, 256> kind{};
    for (std::size_t byte = 0; byte < kind.size(); ++byte)
        kind[byte] = byte < 0x80 && oneByteLetter[byte] ? kLetter : kOther;
    kind['\n'] = kLineEnd;
    kind['\r'] = kLineEnd;
    std::uint8_t kinds = 0;
    for (const char c : text) kinds |= kind[static_cast<unsigned char>(c)];
    if ((kinds & kOther) == 0 && (kinds & kLetter) != 0)
        return true;

    auto isLetter = [&](std::string_view character) {
        return character.size() == 1
                   ? oneByteLetter[static_cast<unsigned char>(character[0])]
                   : std::find(alphabet.begin(), alphabet.end(), character) != alphabet.end();
    };
    int line = 1;
    bool anyWord = false;
    bool bad = false;
    Dictionary::ForEachCharacter(text, [&](std::string_view character) {
        if (bad)
            return;
        if (character == "\n" || character == "\r") {
            line += character == "\n" ? 1 : 0;
            return;
        }
        if (isLetter(character)) {
            anyWord = true;
            return;
        }
        // Shown as the character when it is printable ASCII, else as its bytes, so that the
        // message stays one readable line whatever the file holds.
        const unsigned char first = static_cast<unsigned char>(character.front());
        std::string shown;
        if (character.size() == 1 && first >= 0x20 && first < 0x7F) {
            shown = "'" + std::string(character) + "'";
        } else {
            static constexpr char kHex[] = "0123456789ABCDEF";
            shown = "the bytes";
            for (std::size_t i = 0; i < std::min<std::size_t>(character.size(), 4); ++i) {
                const auto byte = static_cast<unsigned char>(character[i]);
                shown += std::string(" 0x") + kHex[byte >> 4] + kHex[byte & 15];
            }
        }
        problem = "line " + std::to_string(line) + ": holds " + shown +
                  ", which is not a letter of the alphabet";
        bad = true;
    });
    if (bad)
        return false;
    if (!anyWord) {
        problem = "holds no word, only empty lines";
        return false;
    }
    return true;
}

void VocabularyController::Awake() {
    Instance = this;
    _dictionary = Dictionary::Shared(Words);
    // The dictionary keeps the text; a second copy here would only double it.
    std::string().swap(Words);
}

void VocabularyController::OnDestroy() {
    if (Instance == this)
        Instance = nullptr;
}

std::vector<std::string> VocabularyController::CutEntries(std::string_view text) {
    std::vector<std::string> entries;
    entries.reserve(static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n') +
                                             std::count(text.begin(), text.end(), '\r')) +
                    1);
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

bool VocabularyController::SearchByScan(const std::string& word) const {
    for (std::size_t i = 0; i < _dictionary->size(); ++i) {
        if ((*_dictionary)[i] == word)
            return true;
    }
    return false;
}

std::vector<std::string> VocabularyController::FindAllWords(const std::string& letters,
                                                            int wordSize) const {
    return _dictionary->Copies(FindAllWordPositions(letters, wordSize));
}

std::vector<std::uint32_t> VocabularyController::FindAllWordPositions(const std::string& letters,
                                                                      int wordSize) const {
    return _dictionary->FindAllPositions(letters, wordSize);
}

std::optional<std::string_view> VocabularyController::PickOneOfAllWords(
    const std::string& letters, int wordSize, const std::function<int(int count)>& choose) const {
    return _dictionary->PickOne(letters, wordSize, choose);
}

std::vector<std::string> VocabularyController::FindAllWordsByScan(const std::string& letters,
                                                                  int wordSize) const {
    // Cut once per call, not once per entry.
    const std::vector<std::string> characters = SplitUtf8(letters);
    std::vector<std::string> found;
    for (std::size_t i = 0; i < _dictionary->size(); ++i) {
        const std::string_view entry = (*_dictionary)[i];
        if (Dictionary::HoldsEvery(entry, characters) &&
            static_cast<long long>(Dictionary::CharacterCount(entry)) <= wordSize)
            found.emplace_back(entry);
    }
    return found;
}

}  // namespace Zephyrtiles
