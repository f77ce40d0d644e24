#include "words/Dictionary.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <limits>
#include <mutex>

#include "data/LetterText.h"
#include "words/PackedWord.h"

namespace Zephyrtiles {

using namespace PackedWord;

namespace {

constexpr int kLetterBits = 26;
constexpr int kSharedBits = 6;
constexpr int kMaskBits = kLetterBits + kSharedBits;
constexpr std::uint32_t kLetterMask = (1u << kLetterBits) - 1;
constexpr std::uint8_t kCountClamp = std::numeric_limits<std::uint8_t>::max();
// Lengths up to this have a bitmap: the word area holds far fewer slots.
constexpr std::uint32_t kTabulatedLengths = 16;
// A slot of the other entries: the start plus one in the low 32 bits, then the length in bytes
// (this value for that many or more), then the hash's top 24 bits, so that most slots of other
// words are passed by their bits alone and a match needs no look for a line end.
constexpr std::uint64_t kLongEntry = 255;
constexpr std::uint64_t kTagBits = ~std::uint64_t{0} << 40;
// A to Z own a bit each, so for letters among them the mask test alone decides; any other
// character shares one of the remaining bits and still has to be looked for.
std::uint32_t CharacterBit(std::string_view character) {
    if (character.size() == 1 && character[0] >= 'A' && character[0] <= 'Z')
        return 1u << (character[0] - 'A');
    return 1u << (kLetterBits + std::hash<std::string_view>{}(character) % kSharedBits);
}

std::uint32_t LetterMask(std::string_view text) {
    std::uint32_t mask = 0;
    Dictionary::ForEachCharacter(
        text, [&mask](std::string_view character) { mask |= CharacterBit(character); });
    return mask;
}

// The mask of an entry of A to Z only, without cutting it into characters; 0 for any other.
std::uint32_t CapitalsMask(std::string_view text) {
    std::uint32_t mask = 0;
    bool capitals = true;
    for (char c : text) {
        const auto letter = static_cast<unsigned>(c - 'A');
        capitals &= letter < kLetterBits;
        mask |= 1u << (letter & 31);
    }
    return capitals ? mask : 0;
}

// The letter mask of each pair of letter numbers (the first in the low five bits); 0 past the
// word's end adds no bit.
constexpr std::size_t kPairBits = 2 * kPackedLetterBits;
const std::array<std::uint32_t, std::size_t{1} << kPairBits> kPairMasks = [] {
    std::array<std::uint32_t, std::size_t{1} << kPairBits> masks{};
    const auto bit = [](std::size_t number) { return number == 0 ? 0u : 1u << (number - 1); };
    for (std::size_t pair = 0; pair < masks.size(); ++pair)
        masks[pair] = bit(pair & 31) | bit(pair >> kPackedLetterBits);
    return masks;
}();

// The letter mask of a code, two letters a step.
std::uint32_t CodeMask(std::uint64_t code) {
    std::uint32_t mask = 0;
    for (std::size_t i = 0; i < kPackedLetters / 2; ++i)
        mask |= kPairMasks[(code >> (kPairBits * i)) & ((1u << kPairBits) - 1)];
    return mask;
}

// The 64 x 64 bit matrix flipped about its diagonal: bit i of row b comes from bit b of row i.
// Six rounds each swap blocks half as wide as the last.
void TransposeBits(std::array<std::uint64_t, 64>& rows) {
    std::uint64_t mask = 0x00000000FFFFFFFFull;
    for (std::size_t width = 32; width != 0; width >>= 1, mask ^= mask << width) {
        for (std::size_t k = 0; k < 64; k = ((k | width) + 1) & ~width) {
            const std::uint64_t swapped = ((rows[k] >> width) ^ rows[k | width]) & mask;
            rows[k | width] ^= swapped;
            rows[k] ^= swapped << width;
        }
    }
}

// Eight bytes a step, mixed by multiplying: a word is a few steps, where the library's byte-wise
// hash costs more than the lookup's memory reads.
std::uint64_t EntryHash(std::string_view text) {
    const char* bytes = text.data();
    std::size_t left = text.size();
    std::uint64_t hash = (left + 1) * 0x9E3779B97F4A7C15ull;
    auto mix = [&hash](std::uint64_t value) {
        hash = (hash ^ value) * 0xBF58476D1CE4E5B9ull;
        hash ^= hash >> 31;
    };
    for (; left >= 8; left -= 8, bytes += 8) {
        std::uint64_t value;
        std::memcpy(&value, bytes, 8);
        mix(value);
    }
    // The last few bytes by two loads that may overlap, not byte by byte.
    if (left >= 4) {
        std::uint32_t low;
        std::uint32_t high;
        std::memcpy(&low, bytes, 4);
        std::memcpy(&high, bytes + left - 4, 4);
        mix(low | (std::uint64_t{high} << 32));
    } else if (left > 0) {
        const auto byte = [bytes](std::size_t at) {
            return std::uint64_t{static_cast<unsigned char>(bytes[at])};
        };
        mix(byte(0) | byte(left / 2) << 8 | byte(left - 1) << 16);
    }
    // A full finish: the table's index (low bits) and the slot's tag (high bits) must not follow
    // each other, or words that meet at one index would share tags too.
    hash ^= hash >> 33;
    hash *= 0xFF51AFD7ED558CCDull;
    hash ^= hash >> 33;
    hash *= 0xC4CEB9FE1A85EC53ull;
    return hash ^ (hash >> 33);
}

bool IsSeparator(char c) {
    return c == '\n' || c == '\r';
}

}  // namespace

std::size_t Dictionary::CharacterCount(std::string_view text) {
    std::size_t count = 0;
    ForEachCharacter(text, [&count](std::string_view) { ++count; });
    return count;
}

namespace {

// Whether `character`, one part of SplitUtf8, is one of the characters of `word`: a byte match
// counts only where a character of `word` starts and ends, so a multi-byte letter is never found
// inside another one.
bool HasCharacter(std::string_view word, std::string_view character) {
    for (std::size_t at = word.find(character); at != std::string_view::npos;
         at = word.find(character, at + 1)) {
        const std::size_t end = at + character.size();
        const bool starts = at == 0 || !Dictionary::IsContinuation(word[at]);
        const bool ends = end == word.size() || !Dictionary::IsContinuation(word[end]);
        if (starts && ends)
            return true;
    }
    return false;
}

}  // namespace

bool Dictionary::HoldsEvery(std::string_view word, const std::vector<std::string>& letters) {
    if (letters.empty())
        return false;
    for (const std::string& letter : letters) {
        if (!HasCharacter(word, letter))
            return false;
    }
    return true;
}

Dictionary::Dictionary(std::string text) : _text(std::move(text)) {
    // Starts are 32-bit: a text past 4 GiB loses its tail rather than wrapping them.
    constexpr std::size_t kMostBytes = std::numeric_limits<std::uint32_t>::max() - 1;
    if (_text.size() > kMostBytes)
        _text.resize(kMostBytes);
    // Held for the whole run: a text read by appending may have room for twice its size.
    _text.shrink_to_fit();
    // Counted first, so that the starts are allocated once at their size and never copied.
    const bool lineFeedsOnly = _text.find('\r') == std::string::npos;
    const auto lineEnds = static_cast<std::size_t>(
        lineFeedsOnly ? std::count(_text.begin(), _text.end(), '\n')
                      : std::count_if(_text.begin(), _text.end(), IsSeparator));
    _starts.reserve(lineEnds + 2);
    _starts.push_back(0);
    if (lineFeedsOnly) {
        // Line feeds only, the usual file: found by the library's fast byte search.
        for (std::size_t at = _text.find('\n'); at != std::string::npos;
             at = _text.find('\n', at + 1))
            _starts.push_back(static_cast<std::uint32_t>(at + 1));
    } else {
        for (std::size_t i = 0; i < _text.size(); ++i) {
            if (IsSeparator(_text[i]))
                _starts.push_back(static_cast<std::uint32_t>(i + 1));
        }
    }
    // What follows the last line end is an entry too, empty when the text ends with one.
    _starts.push_back(static_cast<std::uint32_t>(_text.size() + 1));
    const std::size_t count = size();

    _masks.resize(count);
    _counts.resize(count);
    // Each entry's code, or 0 for one of the others, which go to the table of starts instead.
    std::vector<std::uint64_t> codes(count);
    std::vector<std::uint32_t> others;
    for (std::size_t i = 0; i < count; ++i) {
        const std::string_view entry = (*this)[i];
        std::size_t characters = entry.size();
        codes[i] = PackedCode(entry);
        if (codes[i] != 0) {
            _masks[i] = CodeMask(codes[i]);
        } else {
            others.push_back(static_cast<std::uint32_t>(i));
            _masks[i] = CapitalsMask(entry);
            if (_masks[i] == 0 && !entry.empty()) {
                _masks[i] = LetterMask(entry);
                characters = CharacterCount(entry);
            }
        }
        _longest = static_cast<std::uint32_t>(
            std::min<std::size_t>(std::max<std::size_t>(_longest, characters),
                                  std::numeric_limits<std::uint32_t>::max()));
        _counts[i] = static_cast<std::uint8_t>(std::min<std::size_t>(characters, kCountClamp));
    }

    _blocks = (count + 63) / 64;
    _bitBlocks.assign(kMaskBits * _blocks, 0);
    _upToBlocks.assign(kTabulatedLengths * _blocks, 0);
    // A block's words are gathered in place and stored once: the rows lie far apart. Its masks
    // are turned into rows by one transposition, not bit by bit.
    for (std::size_t block = 0; block < _blocks; ++block) {
        std::array<std::uint64_t, 64> rows{};
        // One more length for those past the tabulated ones, which no row takes.
        std::array<std::uint64_t, kTabulatedLengths + 1> ofLength{};
        const std::size_t first = block * 64;
        const std::size_t end = std::min(count, first + 64);
        for (std::size_t i = first; i < end; ++i) {
            rows[i - first] = _masks[i];
            ofLength[std::min<std::size_t>(_counts[i], kTabulatedLengths)] |= std::uint64_t{1}
                                                                              << (i - first);
        }
        TransposeBits(rows);
        std::uint64_t upTo = 0;
        for (std::size_t n = 0; n < kTabulatedLengths; ++n) {
            upTo |= ofLength[n];
            _upToBlocks[n * _blocks + block] = upTo;
        }
        for (std::size_t bit = 0; bit < kMaskBits; ++bit)
            _bitBlocks[bit * _blocks + block] = rows[bit];
    }

    // The slots are reached at random, so each is fetched a few entries ahead; otherwise a large
    // dictionary waits on memory for most of its build.
    constexpr std::size_t kAhead = 16;

    // Open addressing over power-of-two tables. The words of A to Z that fit a code, nearly all,
    // sit whole in their slots, at most three quarters full: a lookup reads a slot or a few
    // neighbours and no text.
    std::size_t packedSlots = 2;
    while (packedSlots * 3 < (count - others.size()) * 4) packedSlots *= 2;
    _packed.assign(packedSlots, 0);
    _packedShift = static_cast<std::uint32_t>(64 - std::countr_zero(packedSlots));
    const std::size_t packedMask = packedSlots - 1;
    for (std::size_t i = 0; i < count; ++i) {
        if (i + kAhead < count && codes[i + kAhead] != 0)
            __builtin_prefetch(&_packed[PackedSlot(codes[i + kAhead], _packedShift)], 1);
        if (codes[i] == 0)
            continue;
        std::size_t at = PackedSlot(codes[i], _packedShift);
        // A duplicate is held once.
        while (_packed[at] != 0 && _packed[at] != codes[i]) at = (at + 1) & packedMask;
        _packed[at] = codes[i];
    }

    // Every other entry by its start, at most three quarters full too.
    std::size_t slots = 2;
    while (slots * 3 < others.size() * 4) slots *= 2;
    _slots.assign(slots, 0);
    const std::size_t slotMask = slots - 1;
    std::vector<std::uint64_t> hashes(others.size());
    for (std::size_t k = 0; k < others.size(); ++k) hashes[k] = EntryHash((*this)[others[k]]);
    // Duplicates take a slot each; the search stops at the first equal one.
    for (std::size_t k = 0; k < others.size(); ++k) {
        if (k + kAhead < others.size())
            __builtin_prefetch(&_slots[hashes[k + kAhead] & slotMask], 1);
        std::size_t at = hashes[k] & slotMask;
        while (_slots[at] != 0) at = (at + 1) & slotMask;
        const std::size_t i = others[k];
        const std::uint64_t length = std::min<std::uint64_t>((*this)[i].size(), kLongEntry);
        _slots[at] = (hashes[k] & kTagBits) | length << 32 | (std::uint64_t{_starts[i]} + 1);
    }
}

std::shared_ptr<const Dictionary> Dictionary::Shared(std::string_view text) {
    static std::mutex mutex;
    static std::shared_ptr<const Dictionary> last;
    const std::lock_guard<std::mutex> lock(mutex);
    if (last == nullptr || last->_text != text)
        last = std::make_shared<const Dictionary>(std::string(text));
    return last;
}

std::vector<std::string> Dictionary::Copies(const std::vector<std::uint32_t>& positions) const {
    // A string of up to 15 bytes holds them in itself. Filled by a copy of that fixed size, two
    // moves, and then cut to the entry's length, it costs about a third less than a copy of the
    // length, which calls the library's memmove for every entry: one common letter finds
    // thousands. The bytes copied past the entry belong to the entries after it and are cut
    // off. An entry too near the text's end, and every entry where the library's strings hold
    // fewer bytes in place, is copied by its length.
    static const std::size_t kInPlace = std::string().capacity();
    constexpr std::size_t kFixed = 15;
    std::vector<std::string> copies;
    copies.reserve(positions.size());
    const char* const textEnd = _text.data() + _text.size();
    for (const std::uint32_t i : positions) {
        const std::string_view entry = (*this)[i];
        if (kInPlace >= kFixed && entry.size() <= kFixed &&
            static_cast<std::size_t>(textEnd - entry.data()) >= kFixed) {
            std::string& copy = copies.emplace_back(kFixed, '\0');
            std::memcpy(copy.data(), entry.data(), kFixed);
            copy.resize(entry.size());
        } else {
            copies.emplace_back(entry);
        }
    }
    return copies;
}

bool Dictionary::ContainsOther(std::string_view word) const {
    const std::size_t mask = _slots.size() - 1;
    const std::uint64_t hash = EntryHash(word);
    const std::uint64_t length = std::min<std::uint64_t>(word.size(), kLongEntry);
    // The tag and the length, as an entry equal to the word has them.
    const std::uint64_t expected = ((hash & kTagBits) | length << 32) >> 32;
    for (std::size_t at = hash & mask; _slots[at] != 0; at = (at + 1) & mask) {
        const std::uint64_t slot = _slots[at];
        if (slot >> 32 != expected)
            continue;
        const std::size_t start = static_cast<std::uint32_t>(slot) - 1;
        if (length < kLongEntry) {
            // An entry of exactly the word's length, and entries hold no line end.
            if (std::string_view(_text).substr(start, word.size()) == word)
                return true;
            continue;
        }
        const std::size_t end = start + word.size();
        if (end <= _text.size() && std::string_view(_text).substr(start, word.size()) == word &&
            (end == _text.size() || IsSeparator(_text[end])))
            // A separator inside the word matched across entries; no entry holds one.
            return std::none_of(word.begin(), word.end(), IsSeparator);
    }
    return false;
}

bool Dictionary::FitsIn(std::size_t i, std::uint32_t wordSize) const {
    if (_counts[i] < kCountClamp)
        return _counts[i] <= wordSize;
    return CharacterCount((*this)[i]) <= wordSize;
}

template <typename Visit>
void Dictionary::ForEachBlock(std::uint32_t needed, std::uint32_t wordSize, bool& lengthChecked,
                              Visit visit) const {
    std::array<const std::uint64_t*, kMaskBits + 1> rows{};
    std::size_t rowCount = 0;
    for (std::uint32_t bits = needed; bits != 0; bits &= bits - 1)
        rows[rowCount++] = &_bitBlocks[static_cast<std::size_t>(std::countr_zero(bits)) * _blocks];
    lengthChecked = true;
    if (wordSize < _longest) {
        if (wordSize < kTabulatedLengths)
            rows[rowCount++] = &_upToBlocks[wordSize * _blocks];
        else
            lengthChecked = false;
    }
    for (std::size_t block = 0; block < _blocks; ++block) {
        std::uint64_t bits = rows[0][block];
        for (std::size_t r = 1; r < rowCount && bits != 0; ++r) bits &= rows[r][block];
        if (bits != 0 && !visit(block, bits))
            return;
    }
}

std::vector<std::uint32_t> Dictionary::FindAllPositions(std::string_view letters,
                                                        int wordSize) const {
    // No entry holds an empty set of letters, and none is shorter than nothing.
    if (letters.empty() || wordSize < 0)
        return {};
    const std::uint32_t needed = LetterMask(letters);
    const auto size = static_cast<std::uint32_t>(wordSize);
    std::vector<std::uint32_t> positions;
    bool lengthChecked = true;
    ForEachBlock(needed, size, lengthChecked, [&](std::size_t block, std::uint64_t bits) {
        for (; bits != 0; bits &= bits - 1)
            positions.push_back(static_cast<std::uint32_t>(block * 64 + std::countr_zero(bits)));
        return true;
    });
    if (!lengthChecked)
        std::erase_if(positions, [&](std::uint32_t i) { return !FitsIn(i, size); });
    if ((needed & ~kLetterMask) != 0) {
        // Characters beyond A to Z share bits: look for each.
        const std::vector<std::string> characters = SplitUtf8(letters);
        std::erase_if(positions,
                      [&](std::uint32_t i) { return !HoldsEvery((*this)[i], characters); });
    }
    return positions;
}

std::optional<std::string_view> Dictionary::PickOne(
    std::string_view letters, int wordSize, const std::function<int(int count)>& choose) const {
    if (letters.empty() || wordSize < 0)
        return std::nullopt;
    const std::uint32_t needed = LetterMask(letters);
    const auto size = static_cast<std::uint32_t>(wordSize);
    const bool lengthTabulated = size >= _longest || size < kTabulatedLengths;
    if ((needed & ~kLetterMask) != 0 || !lengthTabulated) {
        // The bitmaps alone do not decide: go by the full list.
        const std::vector<std::uint32_t> positions = FindAllPositions(letters, wordSize);
        if (positions.empty())
            return std::nullopt;
        return (
            *this)[positions[static_cast<std::size_t>(choose(static_cast<int>(positions.size())))]];
    }
    // The bitmaps decide: count the matches, then walk to the chosen one, with no list.
    bool lengthChecked = true;
    std::size_t count = 0;
    ForEachBlock(needed, size, lengthChecked, [&](std::size_t, std::uint64_t bits) {
        count += static_cast<std::size_t>(std::popcount(bits));
        return true;
    });
    if (count == 0)
        return std::nullopt;
    auto left = static_cast<std::size_t>(choose(static_cast<int>(count)));
    std::optional<std::string_view> picked;
    ForEachBlock(needed, size, lengthChecked, [&](std::size_t block, std::uint64_t bits) {
        const auto here = static_cast<std::size_t>(std::popcount(bits));
        if (left >= here) {
            left -= here;
            return true;
        }
        for (; left > 0; --left) bits &= bits - 1;
        picked = (*this)[block * 64 + static_cast<std::size_t>(std::countr_zero(bits))];
        return false;
    });
    return picked;
}

std::vector<std::uint32_t> Dictionary::PositionsSpeltFrom(std::uint32_t allowed,
                                                          int longest) const {
    std::vector<std::uint32_t> positions;
    if (longest <= 0)
        return positions;
    const std::uint32_t outside = ~(allowed & kLetterMask);
    const auto most = static_cast<std::uint32_t>(std::min<int>(longest, kCountClamp - 1));
    // Gathered a block at a time without a branch per entry: whether one passes is as good as
    // random, which no branch predicts.
    constexpr std::size_t kBlock = 256;
    std::uint32_t block[kBlock];
    const std::size_t count = size();
    for (std::size_t start = 0; start < count; start += kBlock) {
        const std::size_t end = std::min(count, start + kBlock);
        std::size_t passed = 0;
        for (std::size_t i = start; i < end; ++i) {
            block[passed] = static_cast<std::uint32_t>(i);
            const auto fits = static_cast<std::size_t>((_masks[i] & outside) == 0);
            const auto counted = static_cast<std::size_t>(_counts[i] != 0);
            const auto short_enough = static_cast<std::size_t>(_counts[i] <= most);
            passed += fits & counted & short_enough;
        }
        positions.insert(positions.end(), block, block + passed);
    }
    // Entries too long to count exactly: only a longest beyond the clamp can take them.
    if (longest >= kCountClamp) {
        for (std::size_t i = 0; i < count; ++i) {
            if ((_masks[i] & outside) == 0 && _counts[i] == kCountClamp &&
                FitsIn(i, static_cast<std::uint32_t>(longest)))
                positions.push_back(static_cast<std::uint32_t>(i));
        }
        std::sort(positions.begin(), positions.end());
    }
    return positions;
}

std::size_t Dictionary::MemoryBytes() const {
    return sizeof(*this) + _text.capacity() + _starts.capacity() * sizeof(_starts[0]) +
           _masks.capacity() * sizeof(_masks[0]) + _counts.capacity() * sizeof(_counts[0]) +
           _bitBlocks.capacity() * sizeof(_bitBlocks[0]) +
           _upToBlocks.capacity() * sizeof(_upToBlocks[0]) + _slots.capacity() * sizeof(_slots[0]) +
           _packed.capacity() * sizeof(_packed[0]);
}

}  // namespace Zephyrtiles
