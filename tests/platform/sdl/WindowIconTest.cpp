#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/sdl/PngWriter.h"
#include "platform/sdl/TestPicture.h"
#include "platform/sdl/WindowIcon.h"
#include "support/TempDir.h"

using namespace Engine;
using namespace Engine::Testing;
using Zephyrtiles::Testing::TempDir;

namespace {

namespace fs = std::filesystem;

// Writes a picture of that width as the PNG the build draws.
void WriteIcon(const fs::path& file, int width) {
    PngWriter writer;
    std::string bytes;
    ASSERT_EQ(writer.Encode(Picture(width, 2).get(), bytes), "");
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << bytes;
}

// The icon is the program's PNG beside it (a build folder), else in the install prefix's icon
// theme; without one there is no icon and no complaint, and a bad one is named.
TEST(WindowIconTest, FindsTheProgramsIconBesideItOrInItsPrefix) {
    TempDir dir;
    const fs::path program = dir.path() / "prefix/games/zephyrtiles";
    const fs::path installed =
        dir.path() / "prefix/share/icons/hicolor/256x256/apps/zephyrtiles.png";
    const fs::path beside = dir.path() / "prefix/games/zephyrtiles.png";
    EXPECT_EQ(WindowIcon::Candidates(program), (std::vector<fs::path>{beside, installed}));

    std::string error = "stale";
    EXPECT_EQ(WindowIcon::Load(program, error), nullptr);
    EXPECT_EQ(error, "");

    WriteIcon(installed, 5);
    SurfacePtr icon(WindowIcon::Load(program, error));
    ASSERT_NE(icon, nullptr) << error;
    EXPECT_EQ(icon->w, 5);

    WriteIcon(beside, 4);
    icon.reset(WindowIcon::Load(program, error));
    ASSERT_NE(icon, nullptr) << error;
    EXPECT_EQ(icon->w, 4);  // the build's own comes first

    std::ofstream(beside) << "not a picture";
    EXPECT_EQ(WindowIcon::Load(program, error), nullptr);
    EXPECT_NE(error.find(beside.string()), std::string::npos) << error;
}

}  // namespace
