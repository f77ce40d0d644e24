// Builds the game's word meanings from a WordNet database (as Debian's wordnet-base installs it
// in /usr/share/wordnet) for the words of the game's dictionary:
//
//   make_definitions WORDNET_FOLDER DICTIONARY OUTPUT [OVERRIDES]
//
// Read: index.{noun,verb,adj,adv} (each word's senses, the most common first), data.* (each
// sense's gloss) and *.exc (irregular forms). A dictionary word that WordNet holds gets its
// most common sense, and a second one while the text stays short, each with its part of speech:
// "noun: ...". A form that WordNet does not hold as a word of its own (CATS, RAN, TALLER) is
// traced to its base with WordNet's own morphology, the irregular forms first and then the
// suffix rules, and reads "plural of cat: ...". Texts are cut at a word boundary to fit the
// definition panel. The output opens with WordNet's licence notice as '#' lines, then one
// "WORD<TAB>text" line a word, sorted, LF ends. OVERRIDES, when given, has the last word on
// wording WordNet's gloss does not suit the game: a "WORD<TAB>text" line replaces the word's
// text, a "WORD" line alone leaves it without a meaning (and the forms that point at it), a
// "<TAB>text" line with no word does that for every word whose made text is that text, and '#'
// lines and empty lines are skipped. Exit status 0 on success, 2 on bad arguments or an
// unreadable, unwritable or broken file.

#include <algorithm>
#include <array>
#include <charconv>
#include <cstddef>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <system_error>
#include <unordered_map>
#include <vector>

#include "platform/storage/AtomicFile.h"

namespace {

constexpr int BadInput = 2;
// What the panel shows in three or four lines at the largest text scale.
constexpr std::size_t kMaxText = 80;
// A second sense is added only when the first leaves this much room.
constexpr std::size_t kSecondSenseRoom = 35;

struct PartOfSpeech {
    const char* file;   // index.<file>, data.<file>, <file>.exc
    const char* label;  // as the text shows it
    // WordNet's detachment rules: a suffix and what replaces it.
    std::vector<std::pair<std::string, std::string>> rules;
};

const std::array<PartOfSpeech, 4>& PartsOfSpeech() {
    static const std::array<PartOfSpeech, 4> parts{{
        {"noun",
         "noun",
         {{"s", ""},
          {"ses", "s"},
          {"xes", "x"},
          {"zes", "z"},
          {"ches", "ch"},
          {"shes", "sh"},
          {"men", "man"},
          {"ies", "y"}}},
        {"verb",
         "verb",
         {{"s", ""},
          {"ies", "y"},
          {"es", "e"},
          {"es", ""},
          {"ed", "e"},
          {"ed", ""},
          {"ing", "e"},
          {"ing", ""}}},
        {"adj", "adjective", {{"er", ""}, {"est", ""}, {"er", "e"}, {"est", "e"}}},
        {"adv", "adverb", {}},
    }};
    return parts;
}

// The licence that WordNet asks to travel with every copy of its data.
constexpr const char* kLicence[] = {
    "Word meanings from WordNet 3.0 (Debian package wordnet-base), shortened.",
    "",
    "This software and database is being provided to you, the LICENSEE, by",
    "Princeton University under the following license.  By obtaining, using",
    "and/or copying this software and database, you agree that you have",
    "read, understood, and will comply with these terms and conditions.:",
    "",
    "Permission to use, copy, modify and distribute this software and",
    "database and its documentation for any purpose and without fee or",
    "royalty is hereby granted, provided that you agree to comply with",
    "the following copyright notice and statements, including the disclaimer,",
    "and that the same appear on ALL copies of the software, database and",
    "documentation, including modifications that you make for internal",
    "use or for distribution.",
    "",
    "WordNet 3.0 Copyright 2006 by Princeton University.  All rights reserved.",
    "",
    "THIS SOFTWARE AND DATABASE IS PROVIDED \"AS IS\" AND PRINCETON",
    "UNIVERSITY MAKES NO REPRESENTATIONS OR WARRANTIES, EXPRESS OR",
    "IMPLIED.  BY WAY OF EXAMPLE, BUT NOT LIMITATION, PRINCETON",
    "UNIVERSITY MAKES NO REPRESENTATIONS OR WARRANTIES OF MERCHANT-",
    "ABILITY OR FITNESS FOR ANY PARTICULAR PURPOSE OR THAT THE USE",
    "OF THE LICENSED SOFTWARE, DATABASE OR DOCUMENTATION WILL NOT",
    "INFRINGE ANY THIRD PARTY PATENTS, COPYRIGHTS, TRADEMARKS OR",
    "OTHER RIGHTS.",
    "",
    "The name of Princeton University or Princeton may not be used in",
    "advertising or publicity pertaining to distribution of the software",
    "and/or database.  Title to copyright in this software, database and",
    "any associated documentation shall at all times remain with",
    "Princeton University and LICENSEE agrees to preserve same.",
};

// A folder given by mistake opens on some systems but cannot be read.
bool Open(const std::filesystem::path& path, std::ifstream& in) {
    std::error_code ignored;
    if (std::filesystem::is_directory(path, ignored)) {
        std::cerr << "make_definitions: " << path.string() << ": is a folder, expected a file\n";
        return false;
    }
    in.open(path, std::ios::binary);
    if (!in) {
        std::cerr << "make_definitions: " << path.string() << ": cannot be opened\n";
        return false;
    }
    return true;
}

bool ReadFailed(const std::filesystem::path& path, const std::ifstream& in) {
    if (!in.bad())
        return false;
    std::cerr << "make_definitions: " << path.string() << ": cannot be read\n";
    return true;
}

std::string_view TrimLineEnd(std::string_view line) {
    while (!line.empty() && (line.back() == '\r' || line.back() == ' ')) line.remove_suffix(1);
    return line;
}

bool IsLowerWord(std::string_view word) {
    return !word.empty() &&
           std::all_of(word.begin(), word.end(), [](char c) { return c >= 'a' && c <= 'z'; });
}

std::vector<std::string_view> Fields(std::string_view line) {
    std::vector<std::string_view> fields;
    std::size_t at = 0;
    while (at < line.size()) {
        const std::size_t end = std::min(line.find(' ', at), line.size());
        if (end > at)
            fields.push_back(line.substr(at, end - at));
        at = end + 1;
    }
    return fields;
}

// One part of speech as WordNet holds it: the senses of each word, most common first, the
// glosses of those senses, and the irregular forms.
struct Lexicon {
    std::unordered_map<std::string, std::vector<std::string>> senses;  // word: synset offsets
    std::unordered_map<std::string, int> taggedCount;      // how often a word's senses were seen
    std::unordered_map<std::string, std::string> glosses;  // synset offset: gloss
    std::multimap<std::string, std::string> exceptions;    // form: base
};

// A count of an index line; false when the field is not one.
bool Count(std::string_view field, std::size_t& count) {
    const auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), count);
    return error == std::errc() && end == field.data() + field.size() && count < 100000;
}

// index.<pos>: "lemma pos synset_cnt p_cnt [ptr...] sense_cnt tagsense_cnt offset...". The
// licence lines at its head start with a space. Only words of letters a to z are kept.
bool ReadIndex(const std::filesystem::path& path, Lexicon& lexicon) {
    std::ifstream in;
    if (!Open(path, in))
        return false;
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        if (line.empty() || line[0] == ' ')
            continue;
        const std::vector<std::string_view> f = Fields(TrimLineEnd(line));
        if (f.size() < 4 || !IsLowerWord(f[0]))
            continue;
        std::size_t synsets = 0;
        std::size_t pointers = 0;
        std::size_t tagged = 0;
        const std::size_t taggedField = 4 + (Count(f[3], pointers) ? pointers : 0) + 1;
        const char* bad = !Count(f[2], synsets)                  ? "synset_cnt"
                          : !Count(f[3], pointers)               ? "p_cnt"
                          : f.size() < taggedField + 1 + synsets ? "synset_offset"
                          : !Count(f[taggedField], tagged)       ? "tagsense_cnt"
                                                                 : nullptr;
        if (bad != nullptr) {
            std::cerr << "make_definitions: " << path.string() << ": line " << number << ": " << bad
                      << " is missing or not a count\n";
            return false;
        }
        std::vector<std::string>& offsets = lexicon.senses[std::string(f[0])];
        for (std::size_t i = 0; i < synsets; ++i) offsets.emplace_back(f[taggedField + 1 + i]);
        lexicon.taggedCount[std::string(f[0])] = static_cast<int>(tagged);
    }
    return !ReadFailed(path, in);
}

// The gloss without its quoted examples, which follow the definition after "; \"".
std::string Definition(std::string_view gloss) {
    gloss = TrimLineEnd(gloss);
    if (const std::size_t example = gloss.find("; \""); example != std::string_view::npos)
        gloss = gloss.substr(0, example);
    if (!gloss.empty() && gloss.front() == '"')
        return {};
    while (!gloss.empty() && (gloss.back() == ';' || gloss.back() == ' ')) gloss.remove_suffix(1);
    std::string text(gloss);
    std::replace(text.begin(), text.end(), '\t', ' ');
    return text;
}

// data.<pos>: "offset lex_filenum ss_type ... | gloss"; only the senses some word needs.
bool ReadData(const std::filesystem::path& path, const std::set<std::string>& wanted,
              Lexicon& lexicon) {
    std::ifstream in;
    if (!Open(path, in))
        return false;
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == ' ')
            continue;
        const std::size_t space = line.find(' ');
        const std::size_t bar = line.find(" | ");
        if (space == std::string::npos || bar == std::string::npos)
            continue;
        std::string offset = line.substr(0, space);
        if (wanted.count(offset) != 0)
            lexicon.glosses[std::move(offset)] = Definition(std::string_view(line).substr(bar + 3));
    }
    return !ReadFailed(path, in);
}

// <pos>.exc: "form base [base...]".
bool ReadExceptions(const std::filesystem::path& path, Lexicon& lexicon) {
    std::ifstream in;
    if (!Open(path, in))
        return false;
    std::string line;
    while (std::getline(in, line)) {
        const std::vector<std::string_view> f = Fields(TrimLineEnd(line));
        for (std::size_t i = 1; i < f.size(); ++i)
            lexicon.exceptions.emplace(std::string(f[0]), std::string(f[i]));
    }
    return !ReadFailed(path, in);
}

bool ReadDictionary(const std::filesystem::path& path, std::vector<std::string>& words) {
    std::ifstream in;
    if (!Open(path, in))
        return false;
    std::string line;
    while (std::getline(in, line)) {
        std::string word(TrimLineEnd(line));
        std::transform(word.begin(), word.end(), word.begin(), [](char c) {
            return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
        });
        if (IsLowerWord(word))
            words.push_back(std::move(word));
    }
    if (ReadFailed(path, in))
        return false;
    if (words.empty()) {
        std::cerr << "make_definitions: " << path.string() << ": holds no word\n";
        return false;
    }
    return true;
}

// Cut at the last space that keeps it within `limit`, with "..." to show it goes on.
std::string Shorten(std::string text, std::size_t limit) {
    if (text.size() <= limit)
        return text;
    std::size_t cut = text.rfind(' ', limit - 3);
    if (cut == std::string::npos || cut == 0)
        cut = limit - 3;
    text.resize(cut);
    while (!text.empty() && (text.back() == ',' || text.back() == ';' || text.back() == ' ' ||
                             text.back() == ':' || text.back() == '('))
        text.pop_back();
    return text + "...";
}

struct Sense {
    std::size_t part;  // index into PartsOfSpeech()
    std::string gloss;
};

// A word's senses: its parts of speech by how often their senses were seen (the order of
// PartsOfSpeech() on a tie), the most common sense of each first.
std::vector<Sense> SensesOf(const std::string& word, const std::vector<Lexicon>& lexicons) {
    std::vector<std::size_t> parts;
    for (std::size_t p = 0; p < lexicons.size(); ++p) {
        if (lexicons[p].senses.count(word) != 0)
            parts.push_back(p);
    }
    std::stable_sort(parts.begin(), parts.end(), [&](std::size_t a, std::size_t b) {
        return lexicons[a].taggedCount.at(word) > lexicons[b].taggedCount.at(word);
    });
    // The first sense of each part of speech before the second of any.
    std::vector<Sense> senses;
    std::vector<Sense> later;
    for (std::size_t p : parts) {
        bool first = true;
        for (const std::string& offset : lexicons[p].senses.at(word)) {
            const auto gloss = lexicons[p].glosses.find(offset);
            if (gloss == lexicons[p].glosses.end() || gloss->second.empty())
                continue;
            (first ? senses : later).push_back({p, gloss->second});
            first = false;
        }
    }
    senses.insert(senses.end(), later.begin(), later.end());
    return senses;
}

// "noun: first sense; verb: second sense", the second only while there is room for it.
std::string DescribeSenses(const std::vector<Sense>& senses, std::size_t limit) {
    if (senses.empty())
        return {};
    const auto label = [](const Sense& s) {
        return std::string(PartsOfSpeech()[s.part].label) + ": ";
    };
    std::string text = label(senses[0]) + senses[0].gloss;
    if (senses.size() > 1 && text.size() + kSecondSenseRoom <= limit) {
        const std::string more = senses[1].part == senses[0].part
                                     ? "; " + senses[1].gloss
                                     : "; " + label(senses[1]) + senses[1].gloss;
        if (text.size() + more.size() <= limit)
            text += more;
    }
    return Shorten(text, limit);
}

// What a form is of its base, by its part of speech and ending.
std::string FormName(std::size_t part, const std::string& form) {
    const auto endsWith = [&form](std::string_view end) {
        return form.size() > end.size() &&
               form.compare(form.size() - end.size(), end.size(), end) == 0;
    };
    switch (part) {
        case 0:
            return "plural of";
        case 1:
            if (endsWith("ing"))
                return "present participle of";
            if (endsWith("s"))
                return "present tense of";
            return "past tense of";
        case 2:
            if (endsWith("est"))
                return "superlative of";
            if (endsWith("er"))
                return "comparative of";
            return "form of";
        default:
            return "form of";
    }
}

// The base a form comes from, by the irregular forms and then the suffix rules, in the order
// of PartsOfSpeech(); the part of speech is set. Empty when it has none.
std::string BaseOf(const std::string& form, const std::vector<Lexicon>& lexicons,
                   std::size_t& part) {
    for (std::size_t p = 0; p < lexicons.size(); ++p) {
        const auto [first, last] = lexicons[p].exceptions.equal_range(form);
        for (auto it = first; it != last; ++it) {
            if (it->second != form && lexicons[p].senses.count(it->second) != 0) {
                part = p;
                return it->second;
            }
        }
    }
    for (std::size_t p = 0; p < lexicons.size(); ++p) {
        for (const auto& [suffix, replacement] : PartsOfSpeech()[p].rules) {
            if (form.size() <= suffix.size() ||
                form.compare(form.size() - suffix.size(), suffix.size(), suffix) != 0)
                continue;
            const std::string base = form.substr(0, form.size() - suffix.size()) + replacement;
            if (lexicons[p].senses.count(base) != 0) {
                part = p;
                return base;
            }
        }
    }
    return {};
}

std::string Upper(std::string word) {
    for (char& c : word) c = static_cast<char>(c - 'a' + 'A');
    return word;
}

struct Overrides {
    std::map<std::string, std::string> byWord;  // upper-case word: the text to show, or empty
    std::set<std::string> droppedTexts;         // made texts whose words are left without one
};

// False, with the file, line and field named, for a line that does not read.
bool ReadOverrides(const std::filesystem::path& path, Overrides& overrides) {
    std::ifstream in;
    if (!Open(path, in))
        return false;
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        const std::string_view text = TrimLineEnd(line);
        if (text.empty() || text.front() == '#')
            continue;
        const std::size_t tab = text.find('\t');
        const std::string_view word = text.substr(0, tab);
        const std::string_view meaning =
            tab == std::string_view::npos ? std::string_view() : text.substr(tab + 1);
        const bool byText = word.empty() && tab != std::string_view::npos;
        const bool upperWord = !word.empty() && std::all_of(word.begin(), word.end(), [](char c) {
            return c >= 'A' && c <= 'Z';
        });
        const char* field =
            !upperWord && !byText ? "word (A to Z)"
            : tab != std::string_view::npos && (meaning.empty() || meaning.front() == '=')
                ? "text (empty, or a pointer at a base)"
                : nullptr;
        if (field != nullptr) {
            std::cerr << "make_definitions: " << path.string() << ": line " << number << ": "
                      << field << "\n";
            return false;
        }
        if (byText)
            overrides.droppedTexts.insert(std::string(meaning));
        else
            overrides.byWord[std::string(word)] = std::string(meaning);
    }
    return !ReadFailed(path, in);
}

// Each override's text in place of the made one; a word left without a meaning, by its name or
// by its made text, takes with it the forms that point at its line.
void ApplyOverrides(const Overrides& overrides, std::map<std::string, std::string>& lines) {
    std::vector<std::string> dropped;
    for (const auto& [word, meaning] : lines) {
        if (overrides.droppedTexts.count(meaning) != 0 && overrides.byWord.count(word) == 0)
            dropped.push_back(word);  // a word's own line has the last word
    }
    for (const auto& [word, meaning] : overrides.byWord) {
        if (!meaning.empty())
            lines[word] = meaning;
        else
            dropped.push_back(word);
    }
    for (const std::string& word : dropped) {
        lines.erase(word);
        const std::string pointer = "=" + word + " ";
        std::erase_if(lines, [&](const auto& line) { return line.second.starts_with(pointer); });
    }
}

// Written atomically, so a failed run leaves the old file whole.
bool Write(const std::filesystem::path& path, const std::map<std::string, std::string>& lines) {
    std::string text;
    for (const char* licence : kLicence)
        text += std::string("#") + (*licence != '\0' ? " " : "") + licence + "\n";
    for (const auto& [word, meaning] : lines) text += word + "\t" + meaning + "\n";
    if (const Engine::FileResult written = Engine::AtomicFile::Write(path, text); !written) {
        std::cerr << "make_definitions: " << written.error << "\n";
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4 && argc != 5) {
        std::cerr << "usage: make_definitions WORDNET_FOLDER DICTIONARY OUTPUT [OVERRIDES]\n"
                     "  e.g. make_definitions /usr/share/wordnet assets/dictionary.txt "
                     "assets/definitions.txt tools/definition_overrides.txt\n";
        return BadInput;
    }
    const std::filesystem::path wordnet = argv[1];
    std::vector<std::string> words;
    if (!ReadDictionary(argv[2], words))
        return BadInput;
    Overrides overrides;
    if (argc == 5 && !ReadOverrides(argv[4], overrides))
        return BadInput;

    std::vector<Lexicon> lexicons(PartsOfSpeech().size());
    for (std::size_t p = 0; p < lexicons.size(); ++p) {
        const std::string file = PartsOfSpeech()[p].file;
        if (!ReadIndex(wordnet / ("index." + file), lexicons[p]) ||
            !ReadExceptions(wordnet / (file + ".exc"), lexicons[p]))
            return BadInput;
    }
    // Only the glosses of the words that may be shown: the dictionary's and their bases.
    std::vector<std::set<std::string>> wanted(lexicons.size());
    for (const std::string& word : words) {
        std::size_t part = 0;
        const std::string base = BaseOf(word, lexicons, part);
        for (const std::string* w : {&word, &base}) {
            for (std::size_t p = 0; p < lexicons.size(); ++p) {
                const auto senses = lexicons[p].senses.find(*w);
                if (senses != lexicons[p].senses.end())
                    wanted[p].insert(senses->second.begin(), senses->second.end());
            }
        }
    }
    for (std::size_t p = 0; p < lexicons.size(); ++p) {
        if (!ReadData(wordnet / ("data." + std::string(PartsOfSpeech()[p].file)), wanted[p],
                      lexicons[p]))
            return BadInput;
    }

    std::map<std::string, std::string> lines;
    for (const std::string& word : words) {
        std::string text = DescribeSenses(SensesOf(word, lexicons), kMaxText);
        if (!text.empty())
            lines[Upper(word)] = text;
    }
    // A form points at its base's line when the base has one, which the game reads as
    // "plural of cat — <cat's text>"; spelt out whole otherwise.
    for (const std::string& word : words) {
        if (lines.count(Upper(word)) != 0)
            continue;
        std::size_t part = 0;
        const std::string base = BaseOf(word, lexicons, part);
        if (base.empty())
            continue;
        const std::string name = FormName(part, word);
        if (lines.count(Upper(base)) != 0 && lines.at(Upper(base))[0] != '=') {
            lines[Upper(word)] = "=" + Upper(base) + " " + name;
            continue;
        }
        std::vector<Sense> senses = SensesOf(base, lexicons);
        // The base's senses of the form's own part of speech.
        senses.erase(std::remove_if(senses.begin(), senses.end(),
                                    [part](const Sense& s) { return s.part != part; }),
                     senses.end());
        if (!senses.empty())
            lines[Upper(word)] = Shorten(name + " " + base + ": " + senses[0].gloss, kMaxText);
    }
    ApplyOverrides(overrides, lines);
    if (!Write(argv[3], lines))
        return BadInput;
    std::cout << "make_definitions: wrote " << lines.size() << " of " << words.size()
              << " words to " << argv[3] << '\n';
    return 0;
}
