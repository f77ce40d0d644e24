#include "words/Dictionary.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <limits>
#include <mutex>

#include "data/LetterText.h"

namespace Zephyrtiles {

namespace {

constexpr int kLetterBits = 26;
constexpr int kSharedBits = 6;
constexpr int kMaskBits = kLetterBits + kSharedBits;
constexpr std::uint32_t kLetterMask = (1u << kLetterBits) - 1;
constexpr std::uint8_t kCountClamp = std::numeric_limits<std::uint8_t>::max();
// Lengths up to this have a bitmap: the word area holds far fewer slots.
constexpr std::uint32_t kTabulatedLengths = 16;
// Bits of a hash slot that hold its entry's length, so that most slots of other words are passed
// by their bits alone and a match needs no look for a line end.
constexpr std::uint32_t kSlotLengthBits = 5;
constexpr std::uint32_t kLeastTagBits = 8;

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
    _starts.reserve(_text.size() / 4 + 2);
    _starts.push_back(0);
    if (_text.find('\r') == std::string::npos) {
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
    _starts.shrink_to_fit();
    const std::size_t count = size();

    _masks.resize(count);
    _counts.resize(count);
    for (std::size_t i = 0; i < count; ++i) {
        const std::string_view entry = (*this)[i];
        std::size_t characters = entry.size();
        _masks[i] = CapitalsMask(entry);
        if (_masks[i] == 0 && !entry.empty()) {
            _masks[i] = LetterMask(entry);
            characters = CharacterCount(entry);
        }
        _longest = static_cast<std::uint32_t>(
            std::min<std::size_t>(std::max<std::size_t>(_longest, characters),
                                  std::numeric_limits<std::uint32_t>::max()));
        _counts[i] = static_cast<std::uint8_t>(std::min<std::size_t>(characters, kCountClamp));
    }

    _blocks = (count + 63) / 64;
    _bitBlocks.assign(kMaskBits * _blocks, 0);
    _upToBlocks.assign(kTabulatedLengths * _blocks, 0);
    // A block's words are gathered in place and stored once: the rows lie far apart.
    for (std::size_t block = 0; block < _blocks; ++block) {
        std::array<std::uint64_t, kMaskBits> withBit{};
        std::array<std::uint64_t, kTabulatedLengths> ofLength{};
        const std::size_t end = std::min(count, (block + 1) * 64);
        for (std::size_t i = block * 64; i < end; ++i) {
            const std::uint64_t bit = std::uint64_t{1} << (i % 64);
            for (std::uint32_t bits = _masks[i]; bits != 0; bits &= bits - 1)
                withBit[static_cast<std::size_t>(std::countr_zero(bits))] |= bit;
            if (_counts[i] < kTabulatedLengths)
                ofLength[_counts[i]] |= bit;
        }
        std::uint64_t upTo = 0;
        for (std::size_t n = 0; n < kTabulatedLengths; ++n) {
            upTo |= ofLength[n];
            _upToBlocks[n * _blocks + block] = upTo;
        }
        for (std::size_t bit = 0; bit < kMaskBits; ++bit)
            _bitBlocks[bit * _blocks + block] = withBit[bit];
    }

    // Open addressing over a power-of-two table at most half full. A slot holds an entry's start
    // plus one, its length and bits of its hash (SlotLength, TagBits), so that most slots of other
    // words are passed without reading the text.
    std::size_t slots = 2;
    while (slots < 2 * count) slots *= 2;
    _slots.assign(slots, 0);
    _startBits = static_cast<std::uint32_t>(std::bit_width(_text.size() + 1));
    // The length goes in only while the hash keeps kLeastTagBits: in a large text, where the
    // starts take most of the slot, the tag passes more slots of other words than the length.
    const std::uint32_t spare = 32 - _startBits;
    _lengthBits = spare >= kSlotLengthBits + kLeastTagBits ? kSlotLengthBits : 0;
    const std::size_t slotMask = slots - 1;
    std::vector<std::uint64_t> hashes(count);
    for (std::size_t i = 0; i < count; ++i) hashes[i] = EntryHash((*this)[i]);
    // The slots are reached at random, so each is fetched a few entries ahead; otherwise a large
    // dictionary waits on memory for most of its build. Duplicates take a slot each; the search
    // stops at the first equal one.
    constexpr std::size_t kAhead = 16;
    for (std::size_t i = 0; i < count; ++i) {
        if (i + kAhead < count)
            __builtin_prefetch(&_slots[hashes[i + kAhead] & slotMask], 1);
        std::size_t at = hashes[i] & slotMask;
        while (_slots[at] != 0) at = (at + 1) & slotMask;
        const std::uint32_t length = SlotLength((*this)[i].size());
        _slots[at] =
            static_cast<std::uint32_t>(TagBits(hashes[i]) | (std::uint64_t{length} << _startBits) |
                                       (std::uint64_t{_starts[i]} + 1));
    }
}

// A slot's bits, low to high: the entry's start plus one, its length in bytes (clamped: the top
// value stands for that many or more), and as many bits of the hash as are left.
std::uint32_t Dictionary::SlotLength(std::size_t bytes) const {
    const std::uint32_t clamp = (1u << _lengthBits) - 1;
    return static_cast<std::uint32_t>(std::min<std::size_t>(bytes, clamp));
}

std::uint32_t Dictionary::TagBits(std::uint64_t hash) const {
    const std::uint32_t low = _startBits + _lengthBits;
    return low >= 32 ? 0 : static_cast<std::uint32_t>((hash >> 32) << low);
}

std::shared_ptr<const Dictionary> Dictionary::Shared(std::string_view text) {
    static std::mutex mutex;
    static std::shared_ptr<const Dictionary> last;
    const std::lock_guard<std::mutex> lock(mutex);
    if (last == nullptr || last->_text != text)
        last = std::make_shared<const Dictionary>(std::string(text));
    return last;
}

bool Dictionary::Contains(std::string_view word) const {
    const std::size_t mask = _slots.size() - 1;
    const std::uint64_t hash = EntryHash(word);
    const std::uint32_t startMask =
        _startBits >= 32 ? ~std::uint32_t{0} : (std::uint32_t{1} << _startBits) - 1;
    const std::uint32_t clamp = (1u << _lengthBits) - 1;
    const std::uint32_t length = SlotLength(word.size());
    // The tag and the length, as an entry equal to the word has them.
    const std::uint32_t expected =
        TagBits(hash) | static_cast<std::uint32_t>(std::uint64_t{length} << _startBits);
    for (std::size_t at = hash & mask; _slots[at] != 0; at = (at + 1) & mask) {
        const std::uint32_t slot = _slots[at];
        if ((slot & ~startMask) != expected)
            continue;
        const std::size_t start = (slot & startMask) - 1;
        const std::size_t end = start + word.size();
        if (length < clamp) {
            // An entry of exactly the word's length, and entries hold no line end.
            if (std::string_view(_text).substr(start, word.size()) == word)
                return true;
            continue;
        }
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
           _upToBlocks.capacity() * sizeof(_upToBlocks[0]) + _slots.capacity() * sizeof(_slots[0]);
}

}  // namespace Zephyrtiles
