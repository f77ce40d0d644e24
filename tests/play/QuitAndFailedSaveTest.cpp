// The currency, the level counters and the records that earned them are written only together:
// the real program, quit without a pause or paused over a save set that cannot be written, must
// leave every file of its data folder as it found it, so that a word is never paid twice.
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "support/AssetCopy.h"
#include "support/FileText.h"
#include "support/TempDir.h"

namespace Zephyrtiles::Testing {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// The names of the files that are not the same in both, each with what the first holds.
std::vector<std::string> Changed(const Folder& now, const Folder& before) {
    std::vector<std::string> changed;
    for (const auto& [name, text] : now) {
        if (!before.contains(name) || before.at(name) != text)
            changed.push_back(name + ": " + text);
    }
    for (const auto& [name, text] : before) {
        if (!now.contains(name))
            changed.push_back(name + ": gone");
    }
    return changed;
}

class QuitAndFailedSaveTest : public ::testing::Test {
protected:
    // Runs the program headless on the data folder; its state lines, parsed.
    std::vector<json> Run(const std::string& script) {
        WriteText(_work.path() / "script.txt", script);
        const fs::path out = _work.path() / "out.jsonl";
        const std::string command =
            std::string("'") + ZEPHYRTILES_PROGRAM + "' --headless --seed 7 --assets '" +
            FixtureAssetDir().string() + "' --data-dir '" + data().string() + "' --script '" +
            (_work.path() / "script.txt").string() + "' > '" + out.string() + "' 2> '" +
            (_work.path() / "err.txt").string() + "'";
        EXPECT_EQ(std::system(command.c_str()), 0) << ReadText(_work.path() / "err.txt");
        std::vector<json> lines;
        const std::string text = ReadText(out);
        for (std::size_t from = 0, end; (end = text.find('\n', from)) != std::string::npos;
             from = end + 1)
            lines.push_back(json::parse(text.substr(from, end - from)));
        return lines;
    }
    fs::path data() const { return _data.path(); }

private:
    TempDir _data;
    TempDir _work;
};

// The fixture's second level is DOG and EMU; D is already in the first slot, saved by a pause.
// O and G finish DOG, which pays for it.
constexpr const char* kFinishDog =
    "wait 1\nstate\ntap-card O\ntap-slot 1\ntap-card G\ntap-slot 2\nwait 0.5\n"
    "tap-object CheckButton\nwait 1\nstate\n";

TEST_F(QuitAndFailedSaveTest, AQuitWithoutAPauseOrAFailedSaveWritesNothingOfTheSet) {
    WriteText(data() / "prefs.json", R"({"ints": {"level": 1}})");
    Run("wait 1\ntap-card D\ntap-slot 0\nwait 0.5\npause\nquit\n");
    const auto saved = ReadFolder(data());
    ASSERT_EQ(saved.size(), 4u) << "the three save files and the preferences";

    std::vector<float> startCurrency;
    for (int run = 1; run <= 3; ++run) {
        SCOPED_TRACE("quit without a pause, run " + std::to_string(run));
        const std::vector<json> states = Run(std::string(kFinishDog) + "quit\n");
        ASSERT_EQ(states.size(), 2u);
        startCurrency.push_back(states[0]["currency"].get<float>());
        EXPECT_GT(states[1]["currency"].get<float>(), startCurrency.back()) << "DOG paid";
        EXPECT_EQ(Changed(ReadFolder(data()), saved), std::vector<std::string>{});
    }
    EXPECT_EQ(startCurrency, std::vector<float>(3, startCurrency.front()));

    // A file where the word area's staged copy goes makes every set write fail, as a full disk
    // would: the pause after DOG must not write its currency without its record.
    WriteText(data() / "Assets/Zephyrtiles/WordAreaData/DataManager.json.next/block", "");
    const auto blocked = ReadFolder(data());
    const std::vector<json> states = Run(std::string(kFinishDog) + "pause\nquit\n");
    ASSERT_EQ(states.size(), 2u);
    EXPECT_EQ(states[0]["currency"].get<float>(), startCurrency.front());
    EXPECT_EQ(Changed(ReadFolder(data()), blocked), std::vector<std::string>{});
}

}  // namespace
}  // namespace Zephyrtiles::Testing
