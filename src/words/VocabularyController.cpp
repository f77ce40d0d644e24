#include "words/VocabularyController.h"

#include <algorithm>
#include <array>
#include <bit>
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

std::uint64_t EntryHash(std::string_view text) {
    return std::hash<std::string_view>{}(text);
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
    auto isLetter = [&](std::string_view character) {
        return character.size() == 1
                   ? oneByteLetter[static_cast<unsigned char>(character[0])]
                   : std::find(alphabet.begin(), alphabet.end(), character) != alphabet.end();
    };
    int line = 1;
    bool anyWord = false;
    bool bad = false;
    ForEachCharacter(text, [&](std::string_view character) {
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
    newList = CutEntries(Words);
    LevelWordsArray1 = newList;
    BuildIndex();
}

void VocabularyController::BuildIndex() {
    const std::size_t count = LevelWordsArray1.size();
    std::size_t slots = 2;
    while (slots < 2 * count) slots *= 2;
    _entrySlots.assign(slots, EntrySlot{});
    _letterMasks.clear();
    _letterMasks.reserve(count);
    _characterCounts.clear();
    _characterCounts.reserve(count);
    constexpr std::size_t kMostCounted = std::numeric_limits<std::uint32_t>::max();
    std::vector<std::uint64_t> hashes;
    hashes.reserve(count);
    for (const std::string& entry : LevelWordsArray1) {
        hashes.push_back(EntryHash(entry));
        _letterMasks.push_back(LetterMask(entry));
        _characterCounts.push_back(
            static_cast<std::uint32_t>(std::min(CharacterCount(entry), kMostCounted)));
    }
    // The slots are reached at random, so each is fetched a few entries ahead; otherwise a large
    // dictionary waits on memory for most of its build. Duplicates take a slot each; the search
    // stops at the first equal one.
    constexpr std::size_t kAhead = 16;
    const std::size_t slotMask = slots - 1;
    for (std::size_t i = 0; i < count; ++i) {
        if (i + kAhead < count)
            __builtin_prefetch(&_entrySlots[hashes[i + kAhead] & slotMask], 1);
        std::size_t at = hashes[i] & slotMask;
        while (_entrySlots[at].entryPlusOne != 0) at = (at + 1) & slotMask;
        _entrySlots[at] = {static_cast<std::uint32_t>(hashes[i] >> 32),
                           static_cast<std::uint32_t>(i + 1)};
    }
    // Sized first, so that each list is allocated once.
    std::array<std::size_t, 32> sizes{};
    for (std::uint32_t letterMask : _letterMasks) {
        for (std::uint32_t bits = letterMask; bits != 0; bits &= bits - 1)
            ++sizes[static_cast<std::size_t>(std::countr_zero(bits))];
    }
    for (std::size_t bit = 0; bit < sizes.size(); ++bit) {
        _entriesWithBit[bit].clear();
        _entriesWithBit[bit].reserve(sizes[bit]);
    }
    for (std::size_t i = 0; i < count; ++i) {
        for (std::uint32_t bits = _letterMasks[i]; bits != 0; bits &= bits - 1)
            _entriesWithBit[static_cast<std::size_t>(std::countr_zero(bits))].push_back(
                static_cast<std::uint32_t>(i));
    }
    constexpr std::uint32_t kLongestTabulated = 256;
    std::uint32_t longest = 0;
    for (std::uint32_t characters : _characterCounts) longest = std::max(longest, characters);
    _countColumns = longest > kLongestTabulated ? 0 : std::size_t{longest} + 1;
    for (std::size_t bit = 0; bit < _entriesWithBit.size(); ++bit) {
        std::vector<std::uint32_t>& table = _blockCountsUpTo[bit];
        std::vector<std::uint32_t>& counts = _countsOfEntriesWithBit[bit];
        table.clear();
        counts.clear();
        if (_countColumns == 0)
            continue;
        const std::vector<std::uint32_t>& entries = _entriesWithBit[bit];
        counts.reserve(entries.size());
        for (std::uint32_t i : entries) counts.push_back(_characterCounts[i]);
        const std::size_t blocks = (entries.size() + kCountBlock - 1) / kCountBlock;
        table.assign((blocks + 1) * _countColumns, 0);
        for (std::size_t block = 0; block < blocks; ++block) {
            std::uint32_t* next = &table[(block + 1) * _countColumns];
            const std::size_t end = std::min(counts.size(), (block + 1) * kCountBlock);
            for (std::size_t k = block * kCountBlock; k < end; ++k) ++next[counts[k]];
            // Turn the block's histogram into counts of at most n, added to the rows before.
            const std::uint32_t* previous = next - _countColumns;
            std::uint32_t upTo = 0;
            for (std::size_t n = 0; n < _countColumns; ++n) {
                upTo += next[n];
                next[n] = previous[n] + upTo;
            }
        }
    }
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

bool VocabularyController::SearchWithForeach(const std::string& word) const {
    const std::size_t mask = _entrySlots.size() - 1;
    const std::uint64_t hash = EntryHash(word);
    const auto hashHigh = static_cast<std::uint32_t>(hash >> 32);
    for (std::size_t at = hash & mask; _entrySlots[at].entryPlusOne != 0; at = (at + 1) & mask) {
        const EntrySlot& slot = _entrySlots[at];
        if (slot.hashHigh == hashHigh && LevelWordsArray1[slot.entryPlusOne - 1] == word)
            return true;
    }
    return false;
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
    const std::vector<std::uint32_t> positions = FindAllWordPositions(letters, wordSize);
    std::vector<std::string> found;  // allocated once
    found.reserve(positions.size());
    for (std::uint32_t i : positions) found.push_back(LevelWordsArray1[i]);
    return found;
}

std::vector<std::uint32_t> VocabularyController::FindAllWordPositions(const std::string& letters,
                                                                      int wordSize) const {
    // No entry holds an empty set of letters, and none is shorter than nothing.
    if (letters.empty() || wordSize < 0)
        return {};
    const std::uint32_t needed = LetterMask(letters);
    const auto size = static_cast<std::uint32_t>(wordSize);
    const bool maskDecides = (needed & ~kLetterMask) == 0;
    std::vector<std::uint32_t> positions = EntriesWithBits(needed, size);
    if (!maskDecides) {
        const std::vector<std::string> characters = SplitUtf8(letters);
        std::erase_if(positions, [&](std::uint32_t i) {
            return !ContainsOnlyLetters(LevelWordsArray1[i], characters);
        });
    }
    return positions;
}

const std::vector<std::uint32_t>& VocabularyController::RarestList(std::uint32_t needed) const {
    // `needed` has a bit (the letters are not empty), so some list is chosen.
    const std::vector<std::uint32_t>* rarest = nullptr;
    for (std::uint32_t bits = needed; bits != 0; bits &= bits - 1) {
        const auto& entries = _entriesWithBit[static_cast<std::size_t>(std::countr_zero(bits))];
        if (rarest == nullptr || entries.size() < rarest->size())
            rarest = &entries;
    }
    return *rarest;
}

std::vector<std::uint32_t> VocabularyController::EntriesWithBits(std::uint32_t needed,
                                                                 std::uint32_t wordSize) const {
    const std::vector<std::uint32_t>& rarest = RarestList(needed);
    // Gathered a block at a time without a branch per entry: whether one passes is as good as
    // random, which no branch predicts.
    const std::uint32_t* masks = _letterMasks.data();
    const std::uint32_t* counts = _characterCounts.data();
    constexpr std::size_t kBlock = 256;
    std::uint32_t block[kBlock];
    std::vector<std::uint32_t> positions;
    for (std::size_t start = 0; start < rarest.size(); start += kBlock) {
        const std::size_t end = std::min(rarest.size(), start + kBlock);
        std::size_t passed = 0;
        for (std::size_t k = start; k < end; ++k) {
            const std::uint32_t i = rarest[k];
            block[passed] = i;
            passed +=
                static_cast<std::size_t>(((masks[i] & needed) == needed) & (counts[i] <= wordSize));
        }
        positions.insert(positions.end(), block, block + passed);
    }
    return positions;
}

const std::string* VocabularyController::PickOneOfAllWords(
    const std::string& letters, int wordSize, const std::function<int(int count)>& choose) const {
    if (letters.empty() || wordSize < 0)
        return nullptr;
    const std::uint32_t needed = LetterMask(letters);
    if ((needed & ~kLetterMask) != 0) {
        // Letters beyond A to Z need their characters checked: go by the full list.
        const std::vector<std::uint32_t> positions = FindAllWordPositions(letters, wordSize);
        if (positions.empty())
            return nullptr;
        return &LevelWordsArray1[positions[static_cast<std::size_t>(
            choose(static_cast<int>(positions.size())))]];
    }
    const auto size = static_cast<std::uint32_t>(wordSize);
    if (std::has_single_bit(needed) && _countColumns != 0)
        return PickOneWithBit(static_cast<std::size_t>(std::countr_zero(needed)), size, choose);
    // The mask alone decides: count the matches, then walk to the chosen one, with no list.
    const std::vector<std::uint32_t>& rarest = RarestList(needed);
    const std::uint32_t* masks = _letterMasks.data();
    const std::uint32_t* counts = _characterCounts.data();
    auto matches = [&](std::uint32_t i) {
        return ((masks[i] & needed) == needed) & (counts[i] <= size);
    };
    int count = 0;
    for (std::uint32_t i : rarest) count += static_cast<int>(matches(i));
    if (count == 0)
        return nullptr;
    int left = choose(count);
    for (std::uint32_t i : rarest) {
        if (matches(i) && left-- == 0)
            return &LevelWordsArray1[i];
    }
    return nullptr;
}

const std::string* VocabularyController::PickOneWithBit(
    std::size_t bit, std::uint32_t wordSize, const std::function<int(int count)>& choose) const {
    // Every entry of the bit's list holds the letter: only its length decides.
    const std::vector<std::uint32_t>& table = _blockCountsUpTo[bit];
    const std::size_t column = std::min<std::size_t>(wordSize, _countColumns - 1);
    const std::size_t blocks = table.size() / _countColumns - 1;
    auto before = [&](std::size_t block) { return table[block * _countColumns + column]; };
    const std::uint32_t count = before(blocks);
    if (count == 0)
        return nullptr;
    auto left = static_cast<std::uint32_t>(choose(static_cast<int>(count)));
    // The last block whose earlier blocks hold at most `left` candidates holds the chosen one.
    std::size_t low = 0;
    std::size_t high = blocks;
    while (high - low > 1) {
        const std::size_t middle = low + (high - low) / 2;
        (before(middle) <= left ? low : high) = middle;
    }
    left -= before(low);
    const std::vector<std::uint32_t>& lengths = _countsOfEntriesWithBit[bit];
    const std::size_t end = std::min(lengths.size(), (low + 1) * kCountBlock);
    for (std::size_t k = low * kCountBlock; k < end; ++k) {
        if (lengths[k] <= wordSize && left-- == 0)
            return &LevelWordsArray1[_entriesWithBit[bit][k]];
    }
    return nullptr;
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
