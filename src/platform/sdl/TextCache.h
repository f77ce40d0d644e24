#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>
#include <glm/glm.hpp>

#include "platform/render/Material.h"

namespace Engine {

// Texts rasterised through SDL2_ttf, kept as textures so that a text is rasterised again only
// when its string, pixel size or colour changes. Alpha is applied when drawing, so a fading text
// is not rasterised every frame. Entries not drawn for a few frames are dropped.
class TextCache {
public:
    explicit TextCache(std::filesystem::path fontPath);
    ~TextCache();
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;

    // Draws the text centred on a point (renderer pixels, y down), rasterised at pixelSize (the
    // font's em size) and drawn scaled by `scale`. Lines break at '\n', and between words where a
    // line would pass wrapWidth rasterised pixels (0: no limit); they are centred.
    // A text larger than `fitBox` (rasterised pixels; 0 in a dimension: no limit) is rasterised
    // at the largest smaller size that fits it, so a long or scaled-up text never leaves its box;
    // so is a wrapped text with a word wider than wrapWidth, which the font would break inside
    // the word ("Leve" over "l 12").
    void DrawCentered(SDL_Renderer* renderer, const std::string& text, int pixelSize, Color color,
                      glm::vec2 centre, float scale = 1.0f, int wrapWidth = 0,
                      glm::vec2 fitBox = glm::vec2(0.0f));
    // The pixel size DrawCentered rasterises the text at, for those arguments.
    int FittedPixelSize(SDL_Renderer* renderer, const std::string& text, int pixelSize,
                        int wrapWidth, glm::vec2 fitBox);
    // The size in pixels that the text takes when drawn at pixelSize with that wrap width
    // ({0, 0} without the font).
    glm::ivec2 Measure(const std::string& text, int pixelSize, int wrapWidth = 0);
    // The font's line height over its em size.
    float LineHeightRatio();

    // Marks the end of a drawn frame and drops the entries it did not use for a few frames.
    void EndFrame();
    // Drops the textures of a renderer that is about to be destroyed.
    void ForgetRenderer(SDL_Renderer* renderer);

    bool fontAvailable();

    int rasterisations() const { return _rasterisations; }
    std::size_t entryCount() const { return _entries.size(); }

    static constexpr int kMaxPixelSize = 1024;
    static constexpr std::uint64_t kKeepFrames = 3;

private:
    struct Key {
        SDL_Renderer* renderer;
        std::string text;
        int pixelSize;
        int wrapWidth;
        std::uint32_t rgb;
        auto operator<=>(const Key&) const = default;
    };
    struct Entry {
        SDL_Texture* texture = nullptr;  // null: the text could not be rasterised
        int width = 0;
        int height = 0;
        int widestWord = 0;  // wrapped texts only: the widest run between spaces and line ends
        std::uint64_t lastUsed = 0;
    };

    Entry Rasterise(SDL_Renderer* renderer, const std::string& text, int pixelSize, int wrapWidth,
                    SDL_Color color);
    Entry& Lookup(SDL_Renderer* renderer, const std::string& text, int pixelSize, int wrapWidth,
                  SDL_Color color);
    // The entry that fits (see DrawCentered), pixelSize lowered to its size; null when the text
    // is not drawn.
    Entry* Fit(SDL_Renderer* renderer, const std::string& text, int& pixelSize, int wrapWidth,
               glm::vec2 fitBox, SDL_Color color);
    // The width of the text's widest word at the font's current size.
    int WidestWord(const std::string& text);
    // The text as the font lays it out, or null; the caller frees it.
    SDL_Surface* Render(const std::string& text, int pixelSize, int wrapWidth, SDL_Color color);

    std::filesystem::path _fontPath;
    bool _ttfStarted = false;
    bool _fontFailed = false;
    TTF_Font* _font = nullptr;
    float _lineHeightRatio = 0.0f;
    std::map<Key, Entry> _entries;
    std::uint64_t _frame = 0;
    int _rasterisations = 0;
};

}  // namespace Engine
