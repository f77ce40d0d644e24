#include "platform/sdl/TextCache.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/sdl/ShapePainter.h"
#include "platform/services/Debug.h"

namespace Engine {

TextCache::TextCache(std::filesystem::path fontPath) : _fontPath(std::move(fontPath)) {}

TextCache::~TextCache() {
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
    if (_fontFailed)
        return false;
    if (!_ttfStarted) {
        if (TTF_Init() != 0) {
            _fontFailed = true;
            Debug::Diagnostic(std::string("cannot start SDL_ttf: ") + TTF_GetError() +
                              "; texts are not drawn");
            return false;
        }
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
            _lineHeightRatio = static_cast<float>(TTF_FontHeight(_font)) / kProbeSize;
        } else {
            return 1.17f;  // DejaVu's, so sizes stay sensible without the font
        }
    }
    return _lineHeightRatio;
}

TextCache::Entry TextCache::Rasterise(SDL_Renderer* renderer, const std::string& text,
                                      int pixelSize, int wrapWidth, SDL_Color color) {
    Entry entry;
    ++_rasterisations;
    if (TTF_SetFontSize(_font, pixelSize) != 0)
        return entry;
    color.a = 255;
    SDL_Surface* surface =
        wrapWidth > 0 || text.find('\n') != std::string::npos
            ? TTF_RenderUTF8_Blended_Wrapped(_font, text.c_str(), color,
                                             static_cast<Uint32>(std::max(wrapWidth, 0)))
            : TTF_RenderUTF8_Blended(_font, text.c_str(), color);
    if (surface == nullptr)
        return entry;
    entry.texture = SDL_CreateTextureFromSurface(renderer, surface);
    entry.width = surface->w;
    entry.height = surface->h;
    SDL_FreeSurface(surface);
    if (entry.texture != nullptr) {
        SDL_SetTextureBlendMode(entry.texture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(entry.texture, SDL_ScaleModeLinear);
    }
    return entry;
}

void TextCache::DrawCentered(SDL_Renderer* renderer, const std::string& text, int pixelSize,
                             Color color, glm::vec2 centre, float scale, int wrapWidth) {
    if (text.empty() || pixelSize < 1 || color.w <= 0.0f || scale <= 0.0f || !fontAvailable())
        return;
    pixelSize = std::min(pixelSize, kMaxPixelSize);
    SDL_Color c = ShapePainter::ToSdl(color);
    wrapWidth = std::max(wrapWidth, 0);
    Key key{renderer, text, pixelSize, wrapWidth,
            (std::uint32_t{c.r} << 16) | (std::uint32_t{c.g} << 8) | std::uint32_t{c.b}};
    auto found = _entries.find(key);
    if (found == _entries.end()) {
        found = _entries.emplace(std::move(key), Rasterise(renderer, text, pixelSize, wrapWidth, c))
                    .first;
    }
    Entry& entry = found->second;
    entry.lastUsed = _frame;
    if (entry.texture == nullptr)
        return;
    SDL_SetTextureAlphaMod(entry.texture, c.a);
    float w = static_cast<float>(entry.width) * scale;
    float h = static_cast<float>(entry.height) * scale;
    SDL_FRect target{centre.x - w / 2.0f, centre.y - h / 2.0f, w, h};
    SDL_RenderCopyF(renderer, entry.texture, nullptr, &target);
}

void TextCache::EndFrame() {
    ++_frame;
    std::erase_if(_entries, [this](auto& item) {
        const Entry& entry = item.second;
        if (_frame - entry.lastUsed <= kKeepFrames)
            return false;
        if (entry.texture != nullptr)
            SDL_DestroyTexture(entry.texture);
        return true;
    });
}

void TextCache::ForgetRenderer(SDL_Renderer* renderer) {
    std::erase_if(_entries, [renderer](auto& item) {
        if (item.first.renderer != renderer)
            return false;
        if (item.second.texture != nullptr)
            SDL_DestroyTexture(item.second.texture);
        return true;
    });
}

}  // namespace Engine
