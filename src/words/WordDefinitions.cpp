/*
 * Looks up the meaning of a word in a sorted text file that is read on the first request. Find
 * calls Load, which reads the whole file and hands it to Read; Read checks it line by line and
 * fills _entries with views into _text, which IndexOf then searches by halves. A form's text
 * points to another entry, and Find joins its note to that entry's meaning. One bad line empties
 * the whole table, and as _loaded is set before reading, a failed load is not tried again.
 */
#include "words/WordDefinitions.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <sstream>
#include <utility>

#include "data/LetterText.h"
#include "platform/services/Debug.h"

namespace Zephyrtiles {

namespace {

bool IsWord(std::string_view word) {
    return !word.empty() &&
           std::all_of(word.begin(), word.end(), [](char c) { return c >= 'A' && c <= 'Z'; });
}

std::string Lower(std::string_view word) {
    std::string lower(word);
    for (char& c : lower) {
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    }
    return lower;
}

bool HasControl(std::string_view text) {
    // Where char is signed, the bytes of UTF-8 letters are negative and would count as below 0x20;
    // the cast keeps them as text.
    return std::any_of(text.begin(), text.end(),
                       [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7F; });
}

// A form's text: "=BASE note". The base ends at the first space; the note is the rest.
bool IsReference(std::string_view text) {
    return !text.empty() && text.front() == '=';
}
std::string_view ReferenceBase(std::string_view text) {
    // In "=CAT plural of" the space is at 4, so 3 characters from 1 give CAT. With no space, the
    // base is all that follows the equals sign.
    return text.substr(
        1, text.find(' ') == std::string_view::npos ? std::string_view::npos : text.find(' ') - 1);
}
std::string_view ReferenceNote(std::string_view text) {
    const std::size_t space = text.find(' ');
    return space == std::string_view::npos ? std::string_view() : text.substr(space + 1);
}

}  // namespace

WordDefinitions::WordDefinitions(std::filesystem::path file) : _file(std::move(file)) {}

void WordDefinitions::Load() {
    _loaded = true;
    std::ifstream in(_file, std::ios::binary);
    std::ostringstream text;
    if (in)
        text << in.rdbuf();
    if (!in || in.bad()) {
        Engine::Debug::Diagnostic(_file.string() +
                                  ": cannot be read; words are shown without their meanings");
        return;
    }
    std::string problem;
    if (!Read(text.str(), problem))
        Engine::Debug::Diagnostic(_file.string() + ": " + problem +
                                  "; words are shown without their meanings");
}

bool WordDefinitions::Read(std::string text, std::string& problem) {
    // Set here too, so that Find does not replace a table filled by a direct call with the file's.
    _loaded = true;
    // The entries view _text, so they go before the text under them is replaced.
    _entries.clear();
    _text = std::move(text);
    const std::string_view all = _text;
    std::vector<std::size_t> lineNumbers;
    std::size_t start = 0;
    for (std::size_t number = 1; start < all.size(); ++number) {
        // A last line without a line end stops at the text's size; start then passes it and the
        // loop ends.
        const std::size_t end = std::min(all.find('\n', start), all.size());
        std::string_view line = all.substr(start, end - start);
        start = end + 1;
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        if (line.empty() || line.front() == '#')
            continue;
        const std::string at = "line " + std::to_string(number) + ": ";
        const std::size_t tab = line.find('\t');
        if (tab == std::string_view::npos) {
            problem = at + "no tab between the word and its text";
            _entries.clear();
            return false;
        }
        // Only the first tab splits; another one in the text is refused below as a control
        // character.
        const Entry entry{line.substr(0, tab), line.substr(tab + 1)};
        std::string fault;
        if (!IsWord(entry.word))
            fault = "word \"" + std::string(entry.word) + "\" is not made of letters A to Z";
        else if (!_entries.empty() && _entries.back().word >= entry.word)
            fault = "word \"" + std::string(entry.word) + "\" is not after \"" +
                    std::string(_entries.back().word) + "\" (the words are sorted, each once)";
        else if (entry.text.empty() || HasControl(entry.text))
            fault =
                "text of \"" + std::string(entry.word) + "\" is empty or holds a control character";
        if (!fault.empty()) {
            problem = at + fault;
            _entries.clear();
            return false;
        }
        // Words reach the table in strictly rising order, which the binary search in IndexOf
        // relies on.
        _entries.push_back(entry);
        lineNumbers.push_back(number);
    }
    // A form's base must have a meaning of its own: one step, never a chain.
    for (std::size_t i = 0; i < _entries.size(); ++i) {
        if (!IsReference(_entries[i].text))
            continue;
        // Looked up only after all lines are read, as a base may sort after its form: ATE comes
        // before EAT.
        const std::optional<std::size_t> base = IndexOf(ReferenceBase(_entries[i].text));
        if (!base || IsReference(_entries[*base].text) || ReferenceNote(_entries[i].text).empty()) {
            problem = "line " + std::to_string(lineNumbers[i]) + ": text of \"" +
                      std::string(_entries[i].word) + "\" (\"" + std::string(_entries[i].text) +
                      "\") names no word with a text of its own, or no note";
            _entries.clear();
            return false;
        }
    }
    return true;
}

std::optional<std::size_t> WordDefinitions::IndexOf(std::string_view word) const {
    const auto found =
        std::lower_bound(_entries.begin(), _entries.end(), word,
                         [](const Entry& entry, std::string_view w) { return entry.word < w; });
    if (found == _entries.end() || found->word != word)
        return std::nullopt;
    return static_cast<std::size_t>(std::distance(_entries.begin(), found));
}

std::optional<std::string> WordDefinitions::Find(std::string_view word) {
    if (!_loaded)
        Load();
    const std::optional<std::size_t> index = IndexOf(UpperCase(std::string(word)));
    if (!index)
        return std::nullopt;
    const std::string_view text = _entries[*index].text;
    if (!IsReference(text))
        return std::string(text);
    const std::string_view base = ReferenceBase(text);
    // Read refuses a form whose base has no entry, so the inner lookup holds a value. With "=CAT
    // plural of" and CAT as "a pet", the answer is "plural of cat", the dash, then "a pet".
    return std::string(ReferenceNote(text)) + " " + Lower(base) + " \u2014 " +
           std::string(_entries[*IndexOf(base)].text);
}

}  // namespace Zephyrtiles
