#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "words/PackedWord.h"

namespace Zephyrtiles {

// The dictionary's entries and the index its lookups answer from, built once from the text and
// never changed. The text itself is the store: an entry is a start offset into it, so each word
// is held once. Next to it, per entry, a letter mask and a clamped character count; per mask
// bit, a bitmap of the entries that have it; for short lengths, a bitmap of the entries at most
// that long; and two hash tables: one of the words of A to Z short enough to be held whole in a
// slot, one of the other entries' start offsets. A deal ANDs a few bitmaps 64 entries at a time.
class Dictionary {
public:
    // The text's entries: LF and CR each end one, nothing is trimmed, empty entries are kept.
    explicit Dictionary(std::string text);

    // The dictionary of `text`, built on the first call and again only when the text differs
    // from the last call's: every scene load of a run shares one.
    static std::shared_ptr<const Dictionary> Shared(std::string_view text);

    std::size_t size() const { return _starts.size() - 1; }
    std::string_view operator[](std::size_t i) const {
        return std::string_view(_text).substr(_starts[i], _starts[i + 1] - _starts[i] - 1);
    }
    std::string_view Text() const { return _text; }
    // The entries at `positions`, each copied into a string of its own.
    std::vector<std::string> Copies(const std::vector<std::uint32_t>& positions) const;

    // Whether an entry equals `word` exactly. Inline: the word check asks it for every leading
    // part of the word area, and most words take the short way through the table of codes.
    bool Contains(std::string_view word) const {
        const std::uint64_t code = PackedWord::PackedCode(word);
        if (code == 0)
            return ContainsOther(word);
        const std::size_t mask = _packed.size() - 1;
        for (std::size_t at = PackedWord::PackedSlot(code, _packedShift); _packed[at] != 0;
             at = (at + 1) & mask) {
            if (_packed[at] == code)
                return true;
        }
        return false;
    }
    // The positions, ascending, of the entries that contain every character of `letters` and are
    // at most `wordSize` characters long.
    std::vector<std::uint32_t> FindAllPositions(std::string_view letters, int wordSize) const;
    // One of FindAllPositions' entries, the one at the index that `choose` gives for their count
    // (called once, only when there is one); none when there is none.
    std::optional<std::string_view> PickOne(std::string_view letters, int wordSize,
                                            const std::function<int(int count)>& choose) const;
    // The positions, ascending, of the entries of 1 to `longest` characters made only of A to Z
    // letters whose bits are in `allowed` (bit 0 for A).
    std::vector<std::uint32_t> PositionsSpeltFrom(std::uint32_t allowed, int longest) const;

    // The bytes this holds, its text included.
    std::size_t MemoryBytes() const;

    static bool IsContinuation(char byte) {
        return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
    }
    // Each character of `text` as SplitUtf8 cuts it, without building them: one starts at the
    // first byte and at every byte that is not a continuation byte.
    template <typename Visit>
    static void ForEachCharacter(std::string_view text, Visit visit) {
        std::size_t start = 0;
        for (std::size_t i = 1; i <= text.size(); ++i) {
            if (i == text.size() || !IsContinuation(text[i])) {
                visit(text.substr(start, i - start));
                start = i;
            }
        }
    }
    static std::size_t CharacterCount(std::string_view text);
    // Whether `word` holds each of `letters` (parts of SplitUtf8) as a whole character; false
    // for no letters.
    static bool HoldsEvery(std::string_view word, const std::vector<std::string>& letters);

private:
    // Contains for a word that has no code: kept apart, so that the common lookup saves no
    // registers for it.
    [[gnu::noinline]] bool ContainsOther(std::string_view word) const;
    bool FitsIn(std::size_t i, std::uint32_t wordSize) const;
    // Calls visit(block, bits) for every 64-entry block with an entry that has all of `needed`
    // and, when lengths are tabulated up to `wordSize`, is at most that long; the bits still
    // need FitsIn when `lengthChecked` comes back false.
    template <typename Visit>
    void ForEachBlock(std::uint32_t needed, std::uint32_t wordSize, bool& lengthChecked,
                      Visit visit) const;

    std::string _text;
    std::vector<std::uint32_t> _starts;  // per entry its first byte; one more: the text's end + 1
    std::vector<std::uint32_t> _masks;
    std::vector<std::uint8_t> _counts;       // characters, kCountClamp for that many or more
    std::uint32_t _longest = 0;              // the longest entry's characters
    std::size_t _blocks = 0;                 // 64-entry blocks
    std::vector<std::uint64_t> _bitBlocks;   // [bit * _blocks + block]
    std::vector<std::uint64_t> _upToBlocks;  // [n * _blocks + block]: at most n characters
    // The entries of 1 to 12 letters A to Z, each held whole as its code; 0 for an empty slot.
    std::vector<std::uint64_t> _packed;
    std::uint32_t _packedShift = 63;  // 64 less the bits of a slot's number
    // Every other entry: tag, length and start + 1; 0 for an empty slot.
    std::vector<std::uint64_t> _slots;
};

}  // namespace Zephyrtiles
