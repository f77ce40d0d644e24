#pragma once

#include <filesystem>
#include <utility>
#include <vector>

#include <SDL2/SDL.h>
#include <glm/glm.hpp>

#include "platform/sdl/ShapePainter.h"
#include "platform/sdl/TextCache.h"

namespace Engine {

class Camera;
class Image;
class ParticleSystem;
class SceneObject;
class Text;
class Transform;

// Draws the current world onto an SDL renderer: the camera's background, the world objects
// (lower world Y first, creation order among equals), particle bursts over them, then the
// canvases by sorting order, each depth-first (bursts on a canvas included). The renderer's output
// size must be Screen::width x Screen::height pixels, so that the camera and canvas mappings match
// what is drawn.
class SceneRenderer {
public:
    explicit SceneRenderer(std::filesystem::path fontPath);

    // `target`: the surface a software renderer draws into, if there is one; shapes are then
    // written into it directly.
    void Draw(SDL_Renderer* renderer, SDL_Surface* target = nullptr);
    TextCache& texts() { return _texts; }

private:
    struct Pass {
        SDL_Renderer* renderer;
        ShapePainter& painter;
        float height;          // output height, to flip the screen's y-up coordinates
        const Camera* camera;  // null when the world has none
        float unitsPerPixel;
    };

    glm::vec2 ToPixels(const Pass& pass, glm::vec2 screenPoint) const;
    glm::vec2 WorldToPixels(const Pass& pass, glm::vec3 world) const;

    void DrawWorldObject(Pass& pass, SceneObject* object);
    void DrawMesh(Pass& pass, SceneObject* object);
    void DrawSprite(Pass& pass, SceneObject* object);
    void DrawTextMesh(Pass& pass, SceneObject* object);
    void DrawParticles(Pass& pass, SceneObject* object);
    void DrawCanvasElement(Pass& pass, Transform* element);
    void DrawCanvasParticles(Pass& pass, const ParticleSystem& particles);
    void DrawImage(Pass& pass, const Image& image);
    void DrawText(Pass& pass, const Text& text);

    TextCache _texts;
    ShapePainter _painter;
    // The world objects of the frame being drawn, kept between frames for its storage.
    std::vector<std::pair<float, SceneObject*>> _drawOrder;
};

}  // namespace Engine
