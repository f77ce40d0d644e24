#include <string>

#include <gtest/gtest.h>

#include "platform/sdl/native/SdlLibrary.h"

using Engine::SdlLibrary;

namespace {

// A library that is not there, or one that lacks the functions, is named with what the loader
// said and leaves nothing half loaded; the real pair gives the very functions the linker binds.
TEST(SdlLibrary, NamesTheLibraryItCannotLoadAndFindsEveryFunctionOfTheRealOnes) {
    std::string error;
    EXPECT_FALSE(SdlLibrary::Load("libzephyrtiles-absent.so.0", SdlLibrary::kTtfName, error));
    EXPECT_EQ(error.rfind("cannot load libzephyrtiles-absent.so.0: ", 0), 0u) << error;
    EXPECT_NE(error.find("No such file"), std::string::npos) << error;

    error.clear();
    EXPECT_FALSE(SdlLibrary::Load(SdlLibrary::kSdlName, "libz.so.1", error));
    EXPECT_EQ(error.rfind("cannot load libz.so.1: it lacks TTF_CloseFont (", 0), 0u) << error;

    error.clear();
    ASSERT_TRUE(SdlLibrary::Load(error)) << error;
    EXPECT_TRUE(SdlLibrary::loaded());
    EXPECT_EQ(SdlLibrary::Address(SdlLibrary::k_SDL_GetTicks),
              reinterpret_cast<void*>(&SDL_GetTicks));
    EXPECT_EQ(SdlLibrary::Address(SdlLibrary::k_TTF_SetFontWrappedAlign),
              reinterpret_cast<void*>(&TTF_SetFontWrappedAlign));
    for (int i = 0; i < SdlLibrary::kFunctionCount; ++i)
        EXPECT_NE(SdlLibrary::Address(static_cast<SdlLibrary::Function>(i)), nullptr) << i;

    EXPECT_FALSE(SdlLibrary::Load("libzephyrtiles-absent.so.0", SdlLibrary::kTtfName, error));
    EXPECT_TRUE(SdlLibrary::loaded()) << "a failed retry keeps what was loaded";
    EXPECT_NE(SdlLibrary::Address(SdlLibrary::k_SDL_GetTicks), nullptr);
}

}  // namespace
