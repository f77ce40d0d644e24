// A found word's meaning: tapped on the win panel or picked from the words list in play, by
// touch or by keys; a word without a meaning says so; the meanings are read only when first
// asked for, and a broken file leaves every word without one after a single diagnostic.
#include <algorithm>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "input/InputFixture.h"
#include "platform/scene/World.h"
#include "platform/sdl/TextCache.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "support/DiagnosticCapture.h"
#include "support/FileText.h"
#include "ui/DefinitionPanel.h"
#include "ui/FoundWordsView.h"
#include "ui/ThemeManager.h"
#include "ui/WordsFoundPanel.h"
#include "words/WordDefinitions.h"

namespace Zephyrtiles::Testing {
namespace {

using nlohmann::json;

constexpr const char* kDogText = "noun: a domestic animal that barks";

class DefinitionPanelTest : public InputFixture {
protected:
    // Wins the level (DOG, then EMU) by taps and waits for the win panel.
    void Win() {
        RunScript(
            ReadText(std::filesystem::path(ZEPHYRTILES_FIXTURE_DIR) / "scripts/check-words.txt") +
            "wait 3\n");
    }
    void Spell(const std::vector<std::string>& taps) {
        Taps(taps);
        Step(0.5f);
        ASSERT_TRUE(TapObject("CheckButton"));
        Step(2.0f);
    }
    void Taps(const std::vector<std::string>& taps) {
        for (const std::string& tap : taps) {
            Do(tap);
            Step(kSettle);
        }
    }
    static std::vector<std::string> ListedWords() {
        WordsFoundPanel::instance->Open();
        std::vector<std::string> words = WordsFoundPanel::instance->view->Words();
        WordsFoundPanel::instance->Close();
        return words;
    }
    static json Definition() { return State()["definition"]; }
    static bool Loaded() { return DefinitionPanel::instance->definitions->IsLoaded(); }
};

TEST_F(DefinitionPanelTest, TheWinPanelsWordsShowTheirMeaningsByTouchAndByKeys) {
    Win();
    const json won = State();
    ASSERT_EQ(won["panels"]["win"], true);
    EXPECT_EQ(won["panels"]["definition"], false);
    EXPECT_TRUE(won["definition"].is_null());

    ASSERT_TRUE(Press("WinWordsWord1"));
    Step(0.2f);
    const json shown = State();
    EXPECT_EQ(shown["definition"], (json{{"word", "DOG"}, {"text", kDogText}}));
    EXPECT_EQ(shown["panels"]["definition"], true);
    EXPECT_EQ(shown["panels"]["win"], true);

    // Escape closes the meaning and leaves the win panel; the digit after the next button's
    // picks the second word, which has no meaning.
    const std::vector<json> keys =
        RunScript("key Escape\nwait 0.2\nstate\nkey 3\nwait 0.2\nstate\n");
    ASSERT_EQ(keys.size(), 2u);
    EXPECT_TRUE(keys[0]["definition"].is_null());
    EXPECT_EQ(keys[0]["panels"]["win"], true);
    EXPECT_EQ(keys[1]["definition"],
              (json{{"word", "EMU"}, {"text", DefinitionPanel::kNoDefinition}}));
    // Its one button closes it; the next level is still a digit away.
    const std::vector<json> closed = RunScript("key 1\nwait 0.2\nstate\nkey 1\nwait 0.3\nstate\n");
    ASSERT_EQ(closed.size(), 2u);
    EXPECT_EQ(closed[0]["panels"]["definition"], false);
    EXPECT_EQ(closed[0]["panels"]["win"], true);
    EXPECT_EQ(closed[1]["Level"], 2) << "the first digit on the win panel is still next";
}

// In play, F6 or Ctrl+L opens the words list; digits pick a word, then the close button.
TEST_F(DefinitionPanelTest, TheWordsListInPlayOpensByKeyAndItsDigitsPickWords) {
    for (const char* open : {"F6", "Ctrl+l"}) {
        SCOPED_TRACE(open);
        PlayLevel(1);
        Step(1.0f);
        Spell({"card D", "slot 0", "card O", "slot 1", "card G", "slot 2"});
        const std::vector<json> s =
            RunScript(std::string("key ") + open +
                      "\nwait 0.3\nstate\nkey 1\nwait 0.3\nstate\n"
                      "key Escape\nwait 0.3\nstate\nkey 2\nwait 0.3\nstate\n");
        ASSERT_EQ(s.size(), 4u);
        EXPECT_EQ(s[0]["panels"]["wordsFound"], true);
        EXPECT_TRUE(s[0]["definition"].is_null());
        EXPECT_EQ(s[1]["definition"], (json{{"word", "DOG"}, {"text", kDogText}}));
        EXPECT_EQ(s[2]["panels"]["wordsFound"], true) << "Escape closes the meaning only";
        EXPECT_EQ(s[2]["panels"]["definition"], false);
        EXPECT_EQ(s[3]["panels"]["wordsFound"], false) << "the digit past the words closes";
        EXPECT_EQ(s[3]["slots"], s[0]["slots"]) << "no digit reached the slots";
    }
}

// The list holds every accepted word, a target or not; a restart empties it, and a target found
// before the game was left is listed again from the saved record.
TEST_F(DefinitionPanelTest, TheListHoldsThisPlaysWordsAndTheSavedTargets) {
    ASSERT_TRUE(Press(WordsFoundPanel::kWordsButton));
    Step(0.2f);
    EXPECT_TRUE(world().Find("WordsFoundEmpty") != nullptr) << "an empty list says so";
    EXPECT_TRUE(WordsFoundPanel::instance->view->Words().empty());
    ASSERT_TRUE(Press(WordsFoundPanel::kCloseButton));
    Step(0.2f);

    Spell({"card G", "slot 0", "card O", "slot 1", "card D", "slot 2"});
    EXPECT_EQ(ListedWords(), (std::vector<std::string>{"GOD"}));
    ASSERT_TRUE(PressRestart());
    Step(1.0f);
    EXPECT_TRUE(ListedWords().empty());

    Spell({"card D", "slot 0", "card O", "slot 1", "card G", "slot 2"});
    Pause();
    Restart();
    Step(1.0f);
    EXPECT_EQ(ListedWords(), (std::vector<std::string>{"DOG"}));
}

// Nothing is read at start or at the win: the file put in place after them is the one shown.
TEST_F(DefinitionPanelTest, TheMeaningsAreReadOnlyWhenAWordIsFirstShown) {
    const std::filesystem::path file = EditableAssets() / WordDefinitions::kFileName;
    std::filesystem::remove(file);
    PlayLevel(1);
    Step(1.0f);
    Win();
    EXPECT_FALSE(Loaded());
    WriteText(file, "DOG\tnoun: put in place after the start\n");
    ASSERT_TRUE(Press("WinWordsWord1"));
    Step(0.2f);
    EXPECT_TRUE(Loaded());
    EXPECT_EQ(Definition()["text"], "noun: put in place after the start");
}

TEST_F(DefinitionPanelTest, ABrokenFileLeavesEveryWordWithoutAMeaningAfterOneDiagnostic) {
    const std::filesystem::path file = EditableAssets() / WordDefinitions::kFileName;
    WriteText(file, "# licence\nDOG\tnoun: barks\nCAT\tnoun: a pet\n");
    PlayLevel(1);
    Step(1.0f);
    Win();
    DiagnosticCapture diagnostics;
    for (const char* word : {"WinWordsWord1", "WinWordsWord2"}) {
        ASSERT_TRUE(Press(word));
        Step(0.2f);
        EXPECT_EQ(Definition()["text"], DefinitionPanel::kNoDefinition) << word;
        ASSERT_TRUE(Press(DefinitionPanel::kCloseButton));
        Step(0.2f);
    }
    EXPECT_TRUE(diagnostics.OneLineWith({file.string(), "line 3", "word \"CAT\""}));
    EXPECT_EQ(State()["panels"]["win"], true);
}

// At the largest text scale the longest meanings of the shipped file fit the panel, and the
// widest word of the dictionary fits a word button of either list.
TEST_F(DefinitionPanelTest, TheLongestMeaningsAndTheWidestWordFitAtTheLargestTextScale) {
    ThemeManager::instance->ApplySettings({false, false, 150});
    Engine::TextCache texts(FixtureAssetDir() / "fonts" / "DejaVuSans-Bold.ttf");
    ASSERT_TRUE(texts.fontAvailable());
    const auto fits = [&texts](const Engine::Text& text) {
        const glm::vec2 box = text.GetComponent<Engine::RectTransform>()->rectSize();
        const glm::ivec2 size =
            texts.Measure(text.text, static_cast<int>(std::lround(text.fontSize)),
                          text.wrap ? static_cast<int>(box.x) : 0);
        return static_cast<float>(size.x) <= box.x && static_cast<float>(size.y) <= box.y;
    };

    const std::filesystem::path assets = ZEPHYRTILES_ASSET_DIR;
    WordDefinitions shipped(assets / WordDefinitions::kFileName);
    std::vector<std::string> meanings;
    const std::string dictionary = ReadText(assets / "dictionary.txt");
    for (std::size_t at = 0; at < dictionary.size(); at = dictionary.find('\n', at) + 1) {
        if (const std::optional<std::string> meaning =
                shipped.Find(dictionary.substr(at, dictionary.find('\n', at) - at)))
            meanings.push_back(*meaning);
    }
    ASSERT_FALSE(meanings.empty());
    std::sort(meanings.begin(), meanings.end(),
              [](const std::string& a, const std::string& b) { return a.size() > b.size(); });
    meanings.resize(std::min<std::size_t>(meanings.size(), 40));
    Engine::Text& shown = *DefinitionPanel::instance->meaningText;
    for (const std::string& meaning : meanings) {
        shown.text = meaning;
        EXPECT_TRUE(fits(shown)) << meaning;
    }

    WordsFoundPanel::instance->Open();
    for (const char* grid : {"WinWordsWord1", "WordsFoundWord1"}) {
        Engine::SceneObject* button = world().Find(grid);
        if (button == nullptr) {
            // The win panel's list is hidden in play: its buttons are reached through their view.
            for (FoundWordsView* view : world().FindObjectsOfType<FoundWordsView>(true)) {
                if (!view->slots.empty() && view->slots[0].button->name == grid)
                    button = view->slots[0].button;
            }
        }
        ASSERT_NE(button, nullptr) << grid;
        Engine::Text& label =
            *button->transform().children().front()->gameObject()->GetComponent<Engine::Text>();
        // The widest of the dictionary's words: the few widest by their letters' widths,
        // measured whole.
        const int size = static_cast<int>(std::lround(label.fontSize));
        std::map<char, int> letterWidth;
        for (char c = 'A'; c <= 'Z'; ++c)
            letterWidth[c] = texts.Measure(std::string(1, c), size, 0).x;
        std::vector<std::pair<int, std::string>> words;
        for (std::size_t at = 0; at < dictionary.size(); at = dictionary.find('\n', at) + 1) {
            const std::string word = dictionary.substr(at, dictionary.find('\n', at) - at);
            int width = 0;
            for (char c : word) width += letterWidth[c];
            words.emplace_back(width, word);
        }
        std::sort(words.rbegin(), words.rend());
        for (std::size_t i = 0; i < 10 && i < words.size(); ++i) {
            label.text = words[i].second;
            EXPECT_TRUE(fits(label)) << grid << ": " << label.text;
        }
    }
}
}  // namespace
}  // namespace Zephyrtiles::Testing
