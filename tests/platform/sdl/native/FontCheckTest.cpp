/*
 * Runs the font check against the shipped font and against input it must refuse. A refusal names
 * the file and either the text that draws nothing or the failure to open it as a font.
 */
#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "platform/sdl/TinyScene.h"
#include "platform/sdl/native/FontCheck.h"

using Engine::FontCheck;

namespace {

namespace fs = std::filesystem;

TEST(FontCheck, PassesTheShippedFontAndNamesWhatCannotBeDrawn) {
    const fs::path font = Engine::Testing::kFontPath;
    std::string error;
    // Characters of one to three bytes of UTF-8.
    EXPECT_TRUE(FontCheck::Check(font, {"A", "!", "\xC3\x84", "\xE2\x82\xAC"}, error)) << error;

    // A space leaves no ink; the others are not one UTF-8 character.
    for (const std::string blank : {" ", "\xC3", "AB", ""}) {
        SCOPED_TRACE(blank);
        error.clear();
        // "A" comes first and can be drawn, so the error must come from the second entry; stopping
        // after the first would wrongly pass.
        EXPECT_FALSE(FontCheck::Check(font, {"A", blank}, error));
        EXPECT_EQ(error, font.string() + ": draws nothing for \"" + blank +
                             "\" (the file is damaged, or lacks that character)");
    }

    const fs::path notAFont = fs::temp_directory_path() / "zephyrtiles-font-check.ttf";
    std::ofstream(notAFont) << "not a font at all\n";
    for (const fs::path& file : {notAFont, fs::path(notAFont.string() + ".absent")}) {
        SCOPED_TRACE(file);
        error.clear();
        EXPECT_FALSE(FontCheck::Check(file, {"A"}, error));
        // A match at position 0 tests the start of the message only; the reason after it is left
        // open.
        EXPECT_EQ(error.rfind(file.string() + ": cannot be opened as a font: ", 0), 0u) << error;
    }
    fs::remove(notAFont);
}

}  // namespace
