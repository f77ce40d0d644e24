// Builds the game's dictionary from a plain word list (one word a line, as Debian's wamerican
// ships it) and a block list:
//
//   make_dictionary WORD_LIST BLOCK_LIST OUTPUT
//
// Kept: words of 3 to 8 letters written in lower-case a to z only. A capital marks a proper noun
// and any other byte (apostrophe, accent, digit) a form the game cannot spell, so both are
// skipped. Blocked words are left out. The result is upper case, sorted, unique, one word a line
// with LF line ends. Exit status 0 on success, 2 on bad arguments or an unreadable or
// unwritable file.

#include <algorithm>
#include <cstddef>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <set>
#include <string>
#include <string_view>
#include <system_error>

#include "data/LetterText.h"
#include "platform/storage/AtomicFile.h"

namespace {

constexpr std::size_t MinLength = 3;
constexpr std::size_t MaxLength = 8;
constexpr int BadInput = 2;

bool IsLowerWord(std::string_view word) {
    return !word.empty() &&
           std::all_of(word.begin(), word.end(), [](char c) { return c >= 'a' && c <= 'z'; });
}

// Opens a list for reading; a folder given by mistake opens on some systems but cannot be read.
bool OpenList(const std::filesystem::path& path, std::ifstream& in) {
    std::error_code ignored;
    if (std::filesystem::is_directory(path, ignored)) {
        std::cerr << "make_dictionary: " << path.string() << ": is a folder, expected a file\n";
        return false;
    }
    in.open(path, std::ios::binary);
    if (!in) {
        std::cerr << "make_dictionary: " << path.string() << ": cannot be opened\n";
        return false;
    }
    return true;
}

// A CR before the LF is tolerated so that a list edited on another system still reads.
std::string_view TrimLineEnd(std::string_view line) {
    if (!line.empty() && line.back() == '\r') {
        line.remove_suffix(1);
    }
    return line;
}

std::string_view Trim(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) {
        return {};
    }
    const auto last = text.find_last_not_of(" \t\r");
    return text.substr(first, last - first + 1);
}

// Block list: one word a line, in any case; '#' starts a comment; blank lines are skipped.
bool ReadBlockList(const std::filesystem::path& path, std::set<std::string>& blocked) {
    std::ifstream in;
    if (!OpenList(path, in)) {
        return false;
    }
    std::string line;
    int lineNumber = 0;
    while (std::getline(in, line)) {
        ++lineNumber;
        std::string_view entry = line;
        if (const auto hash = entry.find('#'); hash != std::string_view::npos) {
            entry = entry.substr(0, hash);
        }
        entry = Trim(entry);
        if (entry.empty()) {
            continue;
        }
        std::string lower(entry);
        for (char& c : lower) {
            if (c >= 'A' && c <= 'Z') {
                c = static_cast<char>(c - 'A' + 'a');
            }
        }
        if (!IsLowerWord(lower)) {
            std::cerr << "make_dictionary: " << path.string() << ": line " << lineNumber << ": \""
                      << entry << "\" is not a word of letters a to z\n";
            return false;
        }
        blocked.insert(lower);
    }
    if (in.bad()) {
        std::cerr << "make_dictionary: " << path.string() << ": cannot be read\n";
        return false;
    }
    return true;
}

bool ReadWordList(const std::filesystem::path& path, const std::set<std::string>& blocked,
                  std::set<std::string>& words) {
    std::ifstream in;
    if (!OpenList(path, in)) {
        return false;
    }
    std::string line;
    while (std::getline(in, line)) {
        const std::string_view word = TrimLineEnd(line);
        if (word.size() < MinLength || word.size() > MaxLength || !IsLowerWord(word)) {
            continue;
        }
        if (blocked.count(std::string(word)) != 0) {
            continue;
        }
        words.insert(Zephyrtiles::UpperCase(std::string(word)));
    }
    if (in.bad()) {
        std::cerr << "make_dictionary: " << path.string() << ": cannot be read\n";
        return false;
    }
    if (words.empty()) {
        std::cerr << "make_dictionary: " << path.string() << ": holds no word of " << MinLength
                  << " to " << MaxLength << " letters a to z\n";
        return false;
    }
    return true;
}

// Written atomically, so a failed run leaves the old file whole.
bool WriteDictionary(const std::filesystem::path& path, const std::set<std::string>& words) {
    std::string text;
    for (const std::string& word : words) text += word + "\n";
    if (const Engine::FileResult written = Engine::AtomicFile::Write(path, text); !written) {
        std::cerr << "make_dictionary: " << written.error << "\n";
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::cerr << "usage: make_dictionary WORD_LIST BLOCK_LIST OUTPUT\n"
                     "  e.g. make_dictionary /usr/share/dict/american-english "
                     "tools/dictionary_blocklist.txt assets/dictionary.txt\n";
        return BadInput;
    }
    const std::filesystem::path wordList = argv[1];
    const std::filesystem::path blockList = argv[2];
    const std::filesystem::path output = argv[3];

    std::set<std::string> blocked;
    if (!ReadBlockList(blockList, blocked)) {
        return BadInput;
    }
    std::set<std::string> words;
    if (!ReadWordList(wordList, blocked, words)) {
        return BadInput;
    }
    if (!WriteDictionary(output, words)) {
        return BadInput;
    }
    std::cout << "make_dictionary: wrote " << words.size() << " words to " << output.string()
              << '\n';
    return 0;
}
