// The meanings file: lookups (any case, forms through their base), the file read only when a
// word is first looked up, and a broken or missing file that leaves every word without a
// meaning after one diagnostic. Then the shipped file, and the tool that makes it.
#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/DiagnosticCapture.h"
#include "support/FileText.h"
#include "support/RunCommand.h"
#include "support/TempDir.h"
#include "words/WordDefinitions.h"

namespace Zephyrtiles::Testing {
namespace {

const std::string kText =
    "# a licence line\n"
    "CAT\tnoun: a small furry pet\n"
    "CATS\t=CAT plural of\n"
    "DOG\tnoun: a domestic animal that barks\r\n"
    "\n"
    "RAN\t=RUN past tense of\n"
    "RUN\tverb: move fast; noun: a score in baseball\n";

TEST(WordDefinitionsTest, FindsAWordInAnyCaseAndAFormThroughItsBase) {
    TempDir dir;
    WriteText(dir.path() / "definitions.txt", kText);
    WordDefinitions definitions(dir.path() / "definitions.txt");
    const struct {
        const char* word;
        std::optional<std::string> text;
    } cases[] = {
        {"CAT", "noun: a small furry pet"},
        {"cat", "noun: a small furry pet"},
        {"DOG", "noun: a domestic animal that barks"},  // a CR before the LF is not text
        {"CATS", "plural of cat \u2014 noun: a small furry pet"},
        {"RAN", "past tense of run \u2014 verb: move fast; noun: a score in baseball"},
        {"EMU", std::nullopt},
        {"CA", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(definitions.Find(c.word), c.text) << c.word;
}

// Nothing is read until a word is asked for: a file written after the object was made is the
// one read.
TEST(WordDefinitionsTest, ReadsTheFileOnlyAtTheFirstLookUp) {
    TempDir dir;
    WordDefinitions definitions(dir.path() / "definitions.txt");
    EXPECT_FALSE(definitions.IsLoaded());
    WriteText(dir.path() / "definitions.txt", kText);
    EXPECT_FALSE(definitions.IsLoaded());
    EXPECT_EQ(definitions.Find("DOG"), "noun: a domestic animal that barks");
    EXPECT_TRUE(definitions.IsLoaded());
    // Read once: a later change of the file is not seen.
    WriteText(dir.path() / "definitions.txt", "DOG\tsomething else\n");
    EXPECT_EQ(definitions.Find("DOG"), "noun: a domestic animal that barks");
}

TEST(WordDefinitionsTest, ABrokenFileGivesOneDiagnosticAndNoMeaningForAnyWord) {
    const struct {
        const char* text;
        std::vector<std::string> parts;  // of the diagnostic, besides the file's path
    } cases[] = {
        {"CAT\tnoun: a pet\nDOG noun: barks\n", {"line 2", "no tab"}},
        {"CAT\tnoun: a pet\nDog\tnoun: barks\n", {"line 2", "word \"Dog\"", "A to Z"}},
        {"DOG\tnoun: barks\nCAT\tnoun: a pet\n", {"line 2", "word \"CAT\"", "not after \"DOG\""}},
        {"CAT\tnoun: a pet\nCAT\tnoun: again\n", {"line 2", "word \"CAT\""}},
        {"# note\nCAT\t\n", {"line 2", "text of \"CAT\"", "empty"}},
        {"CAT\tnoun:\ta pet\n", {"line 1", "text of \"CAT\"", "control"}},
        {"CAT\tnoun: a pet\nCATS\t=DOG plural of\n", {"line 2", "text of \"CATS\"", "=DOG"}},
        {"CAT\t=CATS plural of\nCATS\t=CAT plural of\n", {"line 1", "text of \"CAT\""}},
        {"CAT\tnoun: a pet\nCATS\t=CAT\n", {"line 2", "no note"}},
    };
    for (const auto& c : cases) {
        TempDir dir;
        const std::filesystem::path file = dir.path() / "definitions.txt";
        WriteText(file, c.text);
        WordDefinitions definitions(file);
        DiagnosticCapture diagnostics;
        EXPECT_EQ(definitions.Find("CAT"), std::nullopt) << c.text;
        EXPECT_EQ(definitions.Find("DOG"), std::nullopt) << c.text;
        std::vector<std::string> parts = c.parts;
        parts.push_back(file.string());
        EXPECT_TRUE(diagnostics.OneLineWith(parts)) << c.text;
    }
}

TEST(WordDefinitionsTest, AMissingFileGivesOneDiagnostic) {
    TempDir dir;
    WordDefinitions definitions(dir.path() / "definitions.txt");
    DiagnosticCapture diagnostics;
    EXPECT_EQ(definitions.Find("CAT"), std::nullopt);
    EXPECT_EQ(definitions.Find("DOG"), std::nullopt);
    EXPECT_TRUE(
        diagnostics.OneLineWith({(dir.path() / "definitions.txt").string(), "cannot be read"}));
}

// The committed file reads whole, holds only the dictionary's words, and spells out forms.
TEST(WordDefinitionsTest, TheShippedFileReadsAndCoversFormsOfWords) {
    const std::filesystem::path assets = ZEPHYRTILES_ASSET_DIR;
    std::string problem;
    WordDefinitions definitions(assets / WordDefinitions::kFileName);
    ASSERT_TRUE(definitions.Read(ReadText(assets / WordDefinitions::kFileName), problem))
        << problem;
    const struct {
        const char* word;
        const char* start;
    } cases[] = {
        {"CAT", "noun: feline mammal"},       {"CATS", "plural of cat \u2014 noun: feline mammal"},
        {"RAN", "past tense of run \u2014 "}, {"TALLER", "comparative of tall \u2014 adjective: "},
        {"WENT", "past tense of go: "},
    };
    for (const auto& c : cases) {
        const std::optional<std::string> text = definitions.Find(c.word);
        ASSERT_TRUE(text.has_value()) << c.word;
        EXPECT_EQ(text->rfind(c.start, 0), 0u) << c.word << ": " << *text;
    }
    std::set<std::string> dictionary;
    const std::string words = ReadText(assets / "dictionary.txt");
    for (std::size_t at = 0; at < words.size(); at = words.find('\n', at) + 1)
        dictionary.insert(words.substr(at, words.find('\n', at) - at));
    const std::string text = ReadText(assets / WordDefinitions::kFileName);
    std::size_t lines = 0;
    for (std::size_t at = 0; at < text.size(); at = text.find('\n', at) + 1) {
        if (text[at] == '#')
            continue;
        const std::string word = text.substr(at, text.find('\t', at) - at);
        EXPECT_EQ(dictionary.count(word), 1u) << word;
        ++lines;
    }
    EXPECT_GT(lines, 20000u) << "most of the dictionary has a meaning";
}

// The tool on a small WordNet: senses with their part of speech, the most common part first,
// a second sense while there is room; forms by the irregular lists and the suffix rules, as a
// pointer to the base's line or spelt out when the base has none; long glosses cut at a word.
TEST(MakeDefinitionsTest, ConvertsASmallWordNet) {
    const std::filesystem::path wordnet =
        std::filesystem::path(ZEPHYRTILES_FIXTURE_DIR) / "wordnet";
    TempDir dir;
    const std::filesystem::path out = dir.path() / "definitions.txt";
    const CommandOutcome run =
        RunCommand(std::string(ZEPHYRTILES_MAKE_DEFINITIONS) + " " + wordnet.string() + " " +
                   (wordnet / "dictionary.txt").string() + " " + out.string());
    ASSERT_EQ(run.status, 0) << run.err;
    const std::string text = ReadText(out);
    EXPECT_NE(text.find("# WordNet 3.0 Copyright 2006 by Princeton University."),
              std::string::npos);
    std::string lines;
    for (std::size_t at = 0; at < text.size(); at = text.find('\n', at) + 1) {
        if (text[at] != '#')
            lines += text.substr(at, text.find('\n', at) - at + 1);
    }
    EXPECT_EQ(
        lines,
        "CAT\tnoun: feline mammal with soft fur\n"
        "CATS\t=CAT plural of\n"
        "OXEN\tplural of ox: an adult castrated bull\n"
        "RAN\t=RUN past tense of\n"
        "RUN\tverb: move fast by using one's feet; noun: a score in baseball\n"
        "RUNS\t=RUN plural of\n"
        "TALLER\tcomparative of tall: great in vertical dimension\n"
        "TOW\tnoun: the act of hauling something (as a vehicle) by means of a hitch or rope...\n"
        "WALKED\tpast tense of walk: use one's feet to advance\n");
    // What it writes, the game reads.
    WordDefinitions definitions(out);
    EXPECT_EQ(
        definitions.Find("RAN"),
        "past tense of run \u2014 verb: move fast by using one's feet; noun: a score in baseball");
}

// The overrides have the last word: a replaced text, a word left without a meaning together
// with the forms that point at it, and a word left without one by its made text, while other
// words and forms keep theirs. A line that does
// not read stops it, naming the file, the line and the field, and writes nothing.
TEST(MakeDefinitionsTest, OverridesReplaceOrLeaveOutAWordAndItsForms) {
    const std::filesystem::path wordnet =
        std::filesystem::path(ZEPHYRTILES_FIXTURE_DIR) / "wordnet";
    TempDir dir;
    const std::filesystem::path out = dir.path() / "definitions.txt";
    const std::string tool = std::string(ZEPHYRTILES_MAKE_DEFINITIONS) + " " + wordnet.string() +
                             " " + (wordnet / "dictionary.txt").string() + " ";
    const CommandOutcome run =
        RunCommand(tool + out.string() + " " + (wordnet / "overrides.txt").string());
    ASSERT_EQ(run.status, 0) << run.err;
    WordDefinitions definitions(out);
    EXPECT_EQ(definitions.Find("TOW"), "noun: hauling something behind");
    for (const char* gone : {"RUN", "RAN", "RUNS"})
        EXPECT_EQ(definitions.Find(gone), std::nullopt) << gone;
    EXPECT_EQ(definitions.Find("CATS"), "plural of cat \u2014 noun: feline mammal with soft fur");
    EXPECT_EQ(definitions.Find("OXEN"), std::nullopt);
    EXPECT_EQ(definitions.Find("TALLER"), "comparative of tall: great in vertical dimension");

    const struct {
        const char* text;
        const char* names;
    } broken[] = {
        {"TOW\tnoun: fine\nrun\n", "line 2: word"},
        {"TOW\t\n", "line 1: text"},
        {"\t\n", "line 1: text"},
        {"RAN\t=RUN past tense of\n", "line 1: text"},
    };
    for (const auto& c : broken) {
        const std::filesystem::path overrides = dir.path() / "broken.txt";
        WriteText(overrides, c.text);
        const std::filesystem::path none = dir.path() / "none.txt";
        const CommandOutcome failed = RunCommand(tool + none.string() + " " + overrides.string());
        EXPECT_EQ(failed.status, 2) << c.text;
        EXPECT_NE(failed.err.find(overrides.string() + ": " + c.names), std::string::npos)
            << failed.err;
        EXPECT_FALSE(std::filesystem::exists(none)) << c.text;
    }
}

// A missing file, or an index line whose counts do not read, stops it with exit status 2 and a
// message naming the file (and the line), and writes nothing.
TEST(MakeDefinitionsTest, AMissingOrBrokenFileStopsItNamingTheFile) {
    const std::filesystem::path wordnet =
        std::filesystem::path(ZEPHYRTILES_FIXTURE_DIR) / "wordnet";
    const struct {
        const char* file;
        const char* text;  // null: the file is removed
        const char* names;
    } cases[] = {
        {"index.verb", nullptr, ""},
        {"data.adj", nullptr, ""},
        {"noun.exc", nullptr, ""},
        {"dictionary.txt", nullptr, ""},
        {"index.noun", "cat n two 1 @ 2 3 00000101 00000102\n", "line 1: synset_cnt"},
        {"index.verb", "  licence\nrun v 3 0 1 5 00000202\n", "line 2: synset_offset"},
    };
    for (const auto& c : cases) {
        TempDir dir;
        const std::filesystem::path wn = dir.path() / "wn";
        std::filesystem::copy(wordnet, wn, std::filesystem::copy_options::recursive);
        if (c.text == nullptr)
            std::filesystem::remove(wn / c.file);
        else
            WriteText(wn / c.file, c.text);
        const CommandOutcome run =
            RunCommand(std::string(ZEPHYRTILES_MAKE_DEFINITIONS) + " " + wn.string() + " " +
                       (wn / "dictionary.txt").string() + " " + (dir.path() / "out.txt").string());
        EXPECT_EQ(run.status, 2) << c.file;
        EXPECT_NE(run.err.find((wn / c.file).string() + ": " + c.names), std::string::npos)
            << run.err;
        EXPECT_FALSE(std::filesystem::exists(dir.path() / "out.txt")) << c.file;
    }
}

}  // namespace
}  // namespace Zephyrtiles::Testing
