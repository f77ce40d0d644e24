#pragma once

#include <filesystem>
#include <utility>
#include <vector>

#include <SDL2/SDL.h>
#include <glm/glm.hpp>

#include "platform/render/Camera.h"
#include "platform/sdl/ShapePainter.h"
#include "platform/sdl/TextCache.h"

namespace Engine {

class Drawable;

class Camera;
class Image;
class MeshRenderer;
class ParticleSystem;
class SceneObject;
class SpriteRenderer;
class Text;
class TextMesh;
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
        glm::vec2 output;                  // width and height in pixels
        Camera::ScreenMapping toScreen{};  // the camera's, when there is one
    };

    glm::vec2 ToPixels(const Pass& pass, glm::vec2 screenPoint) const;
    glm::vec2 WorldToPixels(const Pass& pass, glm::vec3 world) const;

    // A drawn world object and its first component of each drawing kind (null when none).
    struct WorldItem {
        float y = 0.0f;  // world Y: lower is drawn first
        SceneObject* object = nullptr;
        MeshRenderer* mesh = nullptr;
        SpriteRenderer* sprite = nullptr;
        TextMesh* text = nullptr;
        ParticleSystem* particles = nullptr;
    };

    void CollectWorldItems(const Pass& pass);
    void JudgeLastItem(const Pass& pass, std::size_t first, std::size_t end);
    void DrawWorldItem(Pass& pass, const WorldItem& item);
    void DrawMesh(Pass& pass, const MeshRenderer& mesh);
    void DrawSprite(Pass& pass, const SpriteRenderer& sprite);
    void DrawTextMesh(Pass& pass, const TextMesh& text);
    void DrawParticles(Pass& pass, const WorldItem& item);
    void DrawCanvasElement(Pass& pass, Transform* element);
    void DrawCanvasParticles(Pass& pass, const ParticleSystem& particles);
    void DrawImage(Pass& pass, const Image& image);
    void DrawText(Pass& pass, const Text& text);

    TextCache _texts;
    ShapePainter _painter;
    // The world objects of the frame being drawn and the canvases' objects, kept between frames
    // for their storage.
    std::vector<WorldItem> _drawOrder;
    std::vector<Drawable*> _activeDrawables;  // this frame's to judge, in scene order
    std::vector<const SceneObject*> _canvasObjects;
};

}  // namespace Engine
