#include "platform/sdl/native/FontCheck.h"

#include <cstdint>

#include <ft2build.h>
#include FT_FREETYPE_H

namespace Engine {

namespace {

// FreeType's own words for its errors, from the table its header builds for the purpose (the
// library keeps none of its own unless built to).
struct FreeTypeError {
    int code;
    const char* message;
};
// clang-format off
#undef FTERRORS_H_
#define FT_ERRORDEF(e, v, s) {e, s},
#define FT_ERROR_START_LIST constexpr FreeTypeError kFreeTypeErrors[] = {
#define FT_ERROR_END_LIST {0, nullptr}};
#include FT_ERRORS_H
// clang-format on

const char* FreeTypeMessage(FT_Error code) {
    for (const auto& entry : kFreeTypeErrors) {
        if (entry.message != nullptr && entry.code == code)
            return entry.message;
    }
    return "unknown error";
}

// The code point of one UTF-8 character; -1 when the bytes are not one.
long CodePoint(const std::string& character) {
    if (character.empty())
        return -1;
    const auto lead = static_cast<unsigned char>(character[0]);
    const std::size_t length = lead < 0x80         ? 1
                               : (lead >> 5) == 6  ? 2
                               : (lead >> 4) == 14 ? 3
                               : (lead >> 3) == 30 ? 4
                                                   : 0;
    if (length == 0 || character.size() != length)
        return -1;
    long code = length == 1 ? lead : lead & (0x7f >> length);
    for (std::size_t i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(character[i]);
        if ((next >> 6) != 2)
            return -1;
        code = (code << 6) | (next & 0x3f);
    }
    return code;
}

bool HasInk(const FT_Bitmap& bitmap) {
    for (unsigned y = 0; y < bitmap.rows; ++y) {
        const unsigned char* row = bitmap.buffer + static_cast<std::ptrdiff_t>(y) * bitmap.pitch;
        const unsigned bytes =
            bitmap.pixel_mode == FT_PIXEL_MODE_MONO ? (bitmap.width + 7) / 8 : bitmap.width;
        for (unsigned x = 0; x < bytes; ++x) {
            if (row[x] != 0)
                return true;
        }
    }
    return false;
}

}  // namespace

bool FontCheck::Check(const std::filesystem::path& fontPath,
                      const std::vector<std::string>& characters, std::string& error) {
    FT_Library library = nullptr;
    if (FT_Error code = FT_Init_FreeType(&library); code != 0) {
        error = std::string("cannot start FreeType: ") + FreeTypeMessage(code);
        return false;
    }
    FT_Face face = nullptr;
    bool ok = true;
    if (FT_Error code = FT_New_Face(library, fontPath.string().c_str(), 0, &face); code != 0) {
        error = fontPath.string() + ": cannot be opened as a font: " + FreeTypeMessage(code);
        ok = false;
    } else {
        // Small: every glyph still leaves ink, and the check runs at every start. A font of
        // bitmaps alone is drawn at its first size, as the texts would draw it.
        const FT_Error sized = FT_IS_SCALABLE(face)        ? FT_Set_Pixel_Sizes(face, 0, 12)
                               : face->num_fixed_sizes > 0 ? FT_Select_Size(face, 0)
                                                           : FT_Err_Invalid_Pixel_Size;
        if (sized != 0) {
            error = fontPath.string() + ": cannot be opened as a font: " + FreeTypeMessage(sized);
            ok = false;
        }
    }
    for (std::size_t i = 0; ok && i < characters.size(); ++i) {
        const long code = CodePoint(characters[i]);
        ok = code >= 0 && FT_Load_Char(face, static_cast<FT_ULong>(code), FT_LOAD_RENDER) == 0 &&
             HasInk(face->glyph->bitmap);
        if (!ok)
            error = fontPath.string() + ": draws nothing for \"" + characters[i] +
                    "\" (the file is damaged, or lacks that character)";
    }
    if (face != nullptr)
        FT_Done_Face(face);
    FT_Done_FreeType(library);
    return ok;
}

}  // namespace Engine
