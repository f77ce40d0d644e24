#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace Engine {

// The font checked before a game starts, with FreeType (what SDL2_ttf draws with) rather than
// SDL2_ttf itself, so that a headless start loads no SDL at all.
class FontCheck {
public:
    // Opens the font and draws each of `characters` (one UTF-8 character each) once at a small
    // size; false with "<font>: ..." when it cannot be opened or a character comes out blank (a
    // file cut short may open and then draw nothing, which the drawing itself would only show as
    // blank cards).
    static bool Check(const std::filesystem::path& fontPath,
                      const std::vector<std::string>& characters, std::string& error);
};

}  // namespace Engine
