#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Zephyrtiles {

// The meanings of the dictionary's words, read from the asset folder's definitions file the
// first time a word is looked up: never at start, where the time to the first frame counts.
// The file holds '#' comment lines (its licence) and one "WORD<TAB>text" line a word, sorted
// by word, words in A to Z; a text "=BASE note" stands for a form of a word that has a line
// of its own ("=CAT plural of" reads "plural of cat — <cat's text>"). A missing file, or one
// with a broken line, gives one diagnostic naming the file, the line and the field, and then
// no word has a meaning; nothing of it stops the game.
class WordDefinitions {
public:
    explicit WordDefinitions(std::filesystem::path file);

    // The file's name in the asset folder.
    static constexpr const char* kFileName = "definitions.txt";

    // The text for `word` (any case); none when the file has no line for it.
    std::optional<std::string> Find(std::string_view word);
    // Whether the file has been read (or tried).
    bool IsLoaded() const { return _loaded; }

    // Reads a definitions text: false with "line N: field ..." naming the first broken line.
    bool Read(std::string text, std::string& problem);

private:
    void Load();
    std::optional<std::size_t> IndexOf(std::string_view word) const;

    struct Entry {
        std::string_view word;
        std::string_view text;
    };

    std::filesystem::path _file;
    bool _loaded = false;
    std::string _text;            // the file, which the entries point into
    std::vector<Entry> _entries;  // sorted by word
};

}  // namespace Zephyrtiles
