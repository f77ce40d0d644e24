// Ranks the game's common words, the target words of generated levels, by how often their senses
// were met in WordNet's sense-tagged corpus:
//
//   make_common_words CNTLIST SMALL_LIST DICTIONARY BLOCK_LIST OUTPUT
//
// CNTLIST is WordNet's cntlist.rev ("sense_key sense_number tag_count" a line, the lemma before
// the '%' of the key). A word's count is the sum of its senses' tag counts over every part of
// speech. Kept: words of 3 to 7 letters a to z that are in SMALL_LIST (a word list of everyday
// words, e.g. SCOWL's size 35) and in the game's DICTIONARY, not in BLOCK_LIST, with a count above
// zero. Written upper case, most common first (ties in alphabetical order), one a line with LF
// ends. Exit status 0 on success, 2 on bad arguments or a file that cannot be read or written.

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <iostream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "data/LetterText.h"
#include "platform/storage/AtomicFile.h"

namespace {

constexpr std::size_t kMinLength = 3;
constexpr std::size_t kMaxLength = 7;
constexpr int kBadInput = 2;

bool IsWord(std::string_view word, char first, char last) {
    return word.size() >= kMinLength && word.size() <= kMaxLength &&
           std::all_of(word.begin(), word.end(), [=](char c) { return c >= first && c <= last; });
}

bool ReadText(const std::filesystem::path& path, std::string& text) {
    if (const Engine::FileResult read = Engine::AtomicFile::Read(path, text); !read) {
        std::cerr << "make_common_words: " << read.error << '\n';
        return false;
    }
    return true;
}

// Each line's first field, cut at a '#' and trimmed; CR line ends are tolerated.
template <typename Each>
bool ForEachLine(const std::filesystem::path& path, Each each) {
    std::string text;
    if (!ReadText(path, text))
        return false;
    std::istringstream lines(text);
    std::string line;
    for (int number = 1; std::getline(lines, line); ++number) {
        line = line.substr(0, line.find('#'));
        std::istringstream fields(line);
        std::string first;
        fields >> first;
        if (!each(number, first, fields))
            return false;
    }
    return true;
}

// The upper-case words of a list that have the kept lengths and letters (lower case for a word
// list, where a capital marks a proper noun; upper case for the game's dictionary).
bool ReadWords(const std::filesystem::path& path, bool upperCase, std::set<std::string>& words) {
    return ForEachLine(path, [&](int, const std::string& word, std::istream&) {
        if (upperCase ? IsWord(word, 'A', 'Z') : IsWord(word, 'a', 'z'))
            words.insert(Zephyrtiles::UpperCase(std::string(word)));
        return true;
    });
}

bool ReadCounts(const std::filesystem::path& path, std::map<std::string, std::int64_t>& counts) {
    return ForEachLine(path, [&](int number, const std::string& key, std::istream& fields) {
        if (key.empty())
            return true;
        std::int64_t sense = 0;
        std::int64_t count = 0;
        const std::size_t percent = key.find('%');
        if (percent == std::string::npos || !(fields >> sense >> count) || count < 0) {
            std::cerr << "make_common_words: " << path.string() << ": line " << number
                      << ": expected \"sense_key sense_number tag_count\"\n";
            return false;
        }
        const std::string lemma = key.substr(0, percent);
        if (IsWord(lemma, 'a', 'z'))
            counts[Zephyrtiles::UpperCase(std::string(lemma))] += count;
        return true;
    });
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 6) {
        std::cerr << "usage: make_common_words CNTLIST SMALL_LIST DICTIONARY BLOCK_LIST OUTPUT\n"
                     "  e.g. make_common_words /usr/share/wordnet/cntlist.rev "
                     "/usr/share/dict/american-english-small assets/dictionary.txt "
                     "tools/dictionary_blocklist.txt assets/common_words.txt\n";
        return kBadInput;
    }
    std::map<std::string, std::int64_t> counts;
    std::set<std::string> small;
    std::set<std::string> dictionary;
    std::set<std::string> blocked;
    if (!ReadCounts(argv[1], counts) || !ReadWords(argv[2], false, small) ||
        !ReadWords(argv[3], true, dictionary)) {
        return kBadInput;
    }
    const bool blockRead = ForEachLine(argv[4], [&](int, const std::string& word, std::istream&) {
        if (!word.empty())
            blocked.insert(Zephyrtiles::UpperCase(std::string(word)));
        return true;
    });
    if (!blockRead)
        return kBadInput;

    std::vector<std::pair<std::int64_t, std::string>> ranked;
    for (const auto& [word, count] : counts) {
        if (count > 0 && small.count(word) && dictionary.count(word) && !blocked.count(word))
            ranked.emplace_back(-count, word);
    }
    std::sort(ranked.begin(), ranked.end());
    std::string text;
    for (const auto& entry : ranked) text += entry.second + '\n';
    if (ranked.empty()) {
        std::cerr << "make_common_words: no word is in all the lists with a count above 0\n";
        return kBadInput;
    }
    if (const Engine::FileResult written = Engine::AtomicFile::Write(argv[5], text); !written) {
        std::cerr << "make_common_words: " << written.error << '\n';
        return kBadInput;
    }
    std::cout << "make_common_words: wrote " << ranked.size() << " words to " << argv[5] << '\n';
    return 0;
}
