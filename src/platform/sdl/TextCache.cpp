/*
 * Turns texts into SDL textures and draws them, opening the font on first use. DrawCentered and
 * FittedPixelSize both go through Fit, which asks Lookup for an entry at one size after another
 * until the text fits; Lookup calls Rasterise only for a key it does not hold. The single font's
 * size is shared state that Render sets anew, so code that measures with the font must follow the
 * Render of the size it means. EndFrame has to be called once per drawn frame for entries to age,
 * and ForgetRenderer before a renderer is destroyed.
 */
#include "platform/sdl/TextCache.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/sdl/ShapePainter.h"
#include "platform/services/Debug.h"

namespace Engine {

TextCache::TextCache(std::filesystem::path fontPath) : _fontPath(std::move(fontPath)) {}

TextCache::~TextCache() {
    // Textures go first, then the font, then SDL_ttf itself: a font must be closed before
    // TTF_Quit.
    for (auto& [key, entry] : _entries) {
        if (entry.texture != nullptr)
            SDL_DestroyTexture(entry.texture);
    }
    if (_font != nullptr)
        TTF_CloseFont(_font);
    if (_ttfStarted)
        TTF_Quit();
}

bool TextCache::fontAvailable() {
    if (_font != nullptr)
        return true;
    // A failure is remembered, so later calls neither retry nor report it again.
    if (_fontFailed)
        return false;
    if (!_ttfStarted) {
        if (TTF_Init() != 0) {
            _fontFailed = true;
            Debug::Diagnostic(std::string("cannot start SDL_ttf: ") + TTF_GetError() +
                              "; texts are not drawn");
            return false;
        }
        // Kept apart from _font: when the library starts but the font does not open, the
        // destructor still has a TTF_Quit to make.
        _ttfStarted = true;
    }
    _font = TTF_OpenFont(_fontPath.string().c_str(), 32);
    if (_font == nullptr) {
        // Reported once: the game goes on without texts rather than stop.
        _fontFailed = true;
        Debug::Diagnostic("cannot open the font " + _fontPath.string() + ": " + TTF_GetError() +
                          "; texts are not drawn");
        return false;
    }
    TTF_SetFontWrappedAlign(_font, TTF_WRAPPED_ALIGN_CENTER);
    return true;
}

float TextCache::LineHeightRatio() {
    if (_lineHeightRatio <= 0.0f) {
        constexpr int kProbeSize = 100;
        if (fontAvailable() && TTF_SetFontSize(_font, kProbeSize) == 0) {
            // A height of 117 at size 100 gives 1.17. The probe leaves the font at size 100, which
            // Render replaces before it draws.
            _lineHeightRatio = static_cast<float>(TTF_FontHeight(_font)) / kProbeSize;
        } else {
            // Not stored in _lineHeightRatio, so the fallback is never taken for a measured value.
            return 1.17f;  // DejaVu's, so sizes stay sensible without the font
        }
    }
    return _lineHeightRatio;
}

SDL_Surface* TextCache::Render(const std::string& text, int pixelSize, int wrapWidth,
                               SDL_Color color) {
    if (TTF_SetFontSize(_font, pixelSize) != 0)
        return nullptr;
    // Rasterised opaque because the key leaves alpha out: one texture serves every fade level.
    color.a = 255;
    // The plain call does not break lines, so a '\n' needs the wrapped one even without a limit; a
    // wrap width of 0 breaks at newlines only.
    return wrapWidth > 0 || text.find('\n') != std::string::npos
               ? TTF_RenderUTF8_Blended_Wrapped(_font, text.c_str(), color,
                                                static_cast<Uint32>(std::max(wrapWidth, 0)))
               : TTF_RenderUTF8_Blended(_font, text.c_str(), color);
}

TextCache::Entry TextCache::Rasterise(SDL_Renderer* renderer, const std::string& text,
                                      int pixelSize, int wrapWidth, SDL_Color color) {
    Entry entry;
    ++_rasterisations;
    SDL_Surface* surface = Render(text, pixelSize, wrapWidth, color);
    // The entry with a null texture is cached like any other, so a text that fails is not tried
    // again while it is still being asked for.
    if (surface == nullptr)
        return entry;
    entry.texture = SDL_CreateTextureFromSurface(renderer, surface);
    entry.width = surface->w;
    entry.height = surface->h;
    // Relies on Render having just left the font at pixelSize.
    if (wrapWidth > 0)
        entry.widestWord = WidestWord(text);
    SDL_FreeSurface(surface);
    if (entry.texture != nullptr) {
        SDL_SetTextureBlendMode(entry.texture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(entry.texture, SDL_ScaleModeLinear);
    }
    return entry;
}

TextCache::Entry& TextCache::Lookup(SDL_Renderer* renderer, const std::string& text, int pixelSize,
                                    int wrapWidth, SDL_Color c) {
    // A texture belongs to one renderer, hence the renderer in the key. The colour is packed
    // without alpha: (255, 128, 0) becomes 0xFF8000.
    Key key{renderer, text, pixelSize, wrapWidth,
            (std::uint32_t{c.r} << 16) | (std::uint32_t{c.g} << 8) | std::uint32_t{c.b}};
    auto found = _entries.find(key);
    if (found == _entries.end()) {
        found = _entries.emplace(std::move(key), Rasterise(renderer, text, pixelSize, wrapWidth, c))
                    .first;
    }
    found->second.lastUsed = _frame;
    return found->second;
}

int TextCache::WidestWord(const std::string& text) {
    int widest = 0;
    std::size_t start = 0;
    while (start < text.size()) {
        // "Level 12" gives "Level" (0 to 5), then "12" (6 to 8). Two separators in a row give an
        // empty run, which is skipped below.
        std::size_t end = text.find_first_of(" \n", start);
        if (end == std::string::npos)
            end = text.size();
        int width = 0;
        int height = 0;
        if (end > start &&
            TTF_SizeUTF8(_font, text.substr(start, end - start).c_str(), &width, &height) == 0)
            widest = std::max(widest, width);
        start = end + 1;
    }
    return widest;
}

glm::ivec2 TextCache::Measure(const std::string& text, int pixelSize, int wrapWidth) {
    if (text.empty() || pixelSize < 1 || !fontAvailable())
        return {0, 0};
    pixelSize = std::min(pixelSize, kMaxPixelSize);
    // Lays the text out in full and throws the picture away; nothing is cached, so each call costs
    // a rasterisation, which the counter does not include.
    SDL_Surface* surface = Render(text, pixelSize, std::max(wrapWidth, 0), SDL_Color{0, 0, 0, 255});
    if (surface == nullptr)
        return {0, 0};
    glm::ivec2 size(surface->w, surface->h);
    SDL_FreeSurface(surface);
    return size;
}

TextCache::Entry* TextCache::Fit(SDL_Renderer* renderer, const std::string& text, int& pixelSize,
                                 int wrapWidth, glm::vec2 fitBox, SDL_Color color) {
    pixelSize = std::min(pixelSize, kMaxPixelSize);
    wrapWidth = std::max(wrapWidth, 0);
    // The pointer stays valid while further Lookups insert, since a std::map does not move its
    // elements.
    Entry* entry = &Lookup(renderer, text, pixelSize, wrapWidth, color);
    // Glyph widths do not shrink quite in proportion, so a few steps may be needed.
    for (int step = 0; step < 4 && entry->texture != nullptr && pixelSize > 1; ++step) {
        float over = 1.0f;
        if (fitBox.x > 0.0f && static_cast<float>(entry->width) > fitBox.x)
            over = std::max(over, static_cast<float>(entry->width) / fitBox.x);
        if (fitBox.y > 0.0f && static_cast<float>(entry->height) > fitBox.y)
            over = std::max(over, static_cast<float>(entry->height) / fitBox.y);
        if (wrapWidth > 0 && entry->widestWord > wrapWidth)
            over = std::max(over,
                            static_cast<float>(entry->widestWord) / static_cast<float>(wrapWidth));
        if (over <= 1.0f)
            break;
        // A text 300 wide in a box of 200 is over by 1.5, so size 40 becomes 26. The pixelSize - 1
        // bound makes each step shrink even when rounding would give the same size. Sizes tried on
        // the way are looked up again each frame, so they stay cached too.
        pixelSize = std::max(1, std::min(pixelSize - 1, static_cast<int>(pixelSize / over)));
        entry = &Lookup(renderer, text, pixelSize, wrapWidth, color);
    }
    return entry->texture != nullptr ? entry : nullptr;
}

int TextCache::FittedPixelSize(SDL_Renderer* renderer, const std::string& text, int pixelSize,
                               int wrapWidth, glm::vec2 fitBox) {
    if (text.empty() || pixelSize < 1 || !fontAvailable())
        return 0;
    // Fit lowers the local pixelSize through its reference. The entries made here are keyed as
    // black, apart from those of other colours.
    Fit(renderer, text, pixelSize, wrapWidth, fitBox, SDL_Color{0, 0, 0, 255});
    return pixelSize;
}

void TextCache::DrawCentered(SDL_Renderer* renderer, const std::string& text, int pixelSize,
                             Color color, glm::vec2 centre, float scale, int wrapWidth,
                             glm::vec2 fitBox) {
    if (text.empty() || pixelSize < 1 || color.w <= 0.0f || scale <= 0.0f || !fontAvailable())
        return;
    SDL_Color c = ShapePainter::ToSdl(color);
    Entry* entry = Fit(renderer, text, pixelSize, wrapWidth, fitBox, c);
    if (entry == nullptr)
        return;
    // Set before each draw, because texts of different alpha share the texture.
    SDL_SetTextureAlphaMod(entry->texture, c.a);
    float w = static_cast<float>(entry->width) * scale;
    float h = static_cast<float>(entry->height) * scale;
    SDL_FRect target{centre.x - w / 2.0f, centre.y - h / 2.0f, w, h};
    SDL_RenderCopyF(renderer, entry->texture, nullptr, &target);
}

void TextCache::EndFrame() {
    ++_frame;
    std::erase_if(_entries, [this](auto& item) {
        const Entry& entry = item.second;
        // With kKeepFrames at 3, an entry last used in frame 10 survives the ends of frames 10 to
        // 12 and is dropped at the end of frame 13, when the difference reaches 4.
        if (_frame - entry.lastUsed <= kKeepFrames)
            return false;
        if (entry.texture != nullptr)
            SDL_DestroyTexture(entry.texture);
        return true;
    });
}

void TextCache::ForgetRenderer(SDL_Renderer* renderer) {
    // SDL_DestroyRenderer frees its textures too, so entries left behind would hold dangling
    // pointers.
    std::erase_if(_entries, [renderer](auto& item) {
        if (item.first.renderer != renderer)
            return false;
        if (item.second.texture != nullptr)
            SDL_DestroyTexture(item.second.texture);
        return true;
    });
}

}  // namespace Engine
