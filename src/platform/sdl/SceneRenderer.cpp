#include "platform/sdl/SceneRenderer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <numbers>
#include <span>
#include <utility>
#include <vector>

#include "platform/render/Camera.h"
#include "platform/render/Drawable.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Outline.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Screen.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextMesh.h"
#include "platform/scene/MemoryPrefetch.h"
#include "platform/scene/World.h"
#include "platform/sdl/SpriteArt.h"
#include "platform/time/Time.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace Engine {

namespace {

using Path = ShapePainter::Path;

template <typename T>
T* Enabled(const SceneObject* object) {
    T* component = object->GetComponent<T>();
    return component != nullptr && component->enabled() ? component : nullptr;
}

// The outline of a shape in its object's local XZ plane (x, z).
Path LocalShape(MeshShape shape, glm::vec2 size) {
    glm::vec2 half = glm::abs(size) / 2.0f;
    float shortSide = std::min(std::fabs(size.x), std::fabs(size.y));
    switch (shape) {
        case MeshShape::Hexagon:
            // Pointy-top with the flat sides size.x apart: cells size.x apart along X with rows
            // 0.866 size.x apart along Z tile without gaps.
            return ShapePainter::PointyHexagon({0.0f, 0.0f}, std::fabs(size.x));
        case MeshShape::Card:
            return ShapePainter::RoundedRect({0.0f, 0.0f}, half, shortSide * 0.16f);
        case MeshShape::Slot:
            return ShapePainter::RoundedRect({0.0f, 0.0f}, half, shortSide * 0.14f);
        case MeshShape::Button:
        case MeshShape::Circle:
            return ShapePainter::Ellipse({0.0f, 0.0f}, half);
        case MeshShape::Quad:
            break;
    }
    return ShapePainter::RoundedRect({0.0f, 0.0f}, half, 0.0f);
}

float ShortSide(const Path& path) {
    glm::vec2 lo(path.front()), hi(path.front());
    for (glm::vec2 p : path) {
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    return std::min(hi.x - lo.x, hi.y - lo.y);
}

// A stable pseudo-random number in [0, 1) for particle i, so a burst looks the same each time.
float Hash01(int i, unsigned salt) {
    unsigned x = static_cast<unsigned>(i) * 0x9E3779B1u + salt * 0x85EBCA77u;
    x ^= x >> 15;
    x *= 0x2C1B3C6Du;
    x ^= x >> 12;
    return static_cast<float>(x & 0xFFFFFFu) / static_cast<float>(0x1000000);
}

// Whether the object lies under one of the canvases' objects (a canvas draws it, not the world).
bool OnCanvas(const SceneObject* object, const std::vector<const SceneObject*>& canvases) {
    for (const Transform* t = &object->transform(); t != nullptr; t = t->parent()) {
        if (std::find(canvases.begin(), canvases.end(), t->gameObject()) != canvases.end())
            return true;
    }
    return false;
}

// Whether a shape of local extent `size` under `toWorld` may reach the output: a bound on its
// reach in pixels (both local axes at the longer side, so any shape of that size fits, with room
// for shadows and outlines) around its centre.
bool MayShow(glm::vec2 centre, const glm::mat4& toWorld, glm::vec2 size, float unitsPerPixel,
             glm::vec2 output) {
    const float side = std::max(std::fabs(size.x), std::fabs(size.y));
    auto within = [&](float axes) {
        const float reach = axes * side / unitsPerPixel;
        const float margin = reach * 0.25f + 4.0f;
        const float r = reach + margin;
        return centre.x + r >= 0.0f && centre.y + r >= 0.0f && centre.x - r <= output.x &&
               centre.y - r <= output.y;
    };
    // A vector's length is at most the sum of its parts' sizes: an object off the picture by that
    // larger reach is off it by its own, without the square roots (most of those asked are).
    auto sizes = [](glm::vec4 v) { return std::fabs(v.x) + std::fabs(v.y) + std::fabs(v.z); };
    if (!within(sizes(toWorld[0]) + sizes(toWorld[2])))
        return false;
    return within(glm::length(glm::vec3(toWorld[0])) + glm::length(glm::vec3(toWorld[2])));
}

// A playing burst's particles: each flies out from the start point at its own angle and speed,
// falls by the burst's gravity, and shrinks and fades over its life. `place` maps an offset in
// the burst's plane (x right, y up, in its units) to pixels.
void DrawBurst(ShapePainter& painter, const ParticleSystem& particles, float pixelsPerUnit,
               const std::function<glm::vec2(glm::vec2)>& place) {
    if (!particles.isPlaying() || particles.duration <= 0.0f)
        return;
    float elapsed = static_cast<float>(Time::time - particles.playStartedAt());
    float progress = std::clamp(elapsed / particles.duration, 0.0f, 1.0f);
    constexpr float kTurn = 2.0f * std::numbers::pi_v<float>;
    for (int i = 0; i < particles.count; ++i) {
        float angle = kTurn * (static_cast<float>(i) + 0.6f * Hash01(i, 1)) /
                      static_cast<float>(particles.count);
        float speed = particles.speed * (0.55f + 0.45f * Hash01(i, 2));
        glm::vec2 offset = glm::vec2(std::cos(angle), std::sin(angle)) * speed * elapsed;
        offset.y -= 0.5f * particles.gravity * elapsed * elapsed;
        float radius = particles.particleSize * (1.0f - 0.4f * progress) / 2.0f * pixelsPerUnit;
        Color color = particles.startColor;
        color.w *= 1.0f - progress;
        painter.Fill(ShapePainter::Ellipse(place(offset), glm::vec2(std::max(radius, 1.0f)), 12),
                     color);
    }
}

// What the notes on meshes wholly off the picture were judged against: the camera's mapping, the
// output and the canvases, whose objects the world does not draw. Notes live in the world's list,
// which every renderer reads, so this is one for all of them: a renderer drawing another picture
// forgets them first.
struct NotedPass {
    Camera::ScreenMapping mapping{};
    float unitsPerPixel = 0.0f;
    glm::vec2 output{0.0f};
    std::vector<const SceneObject*> canvases;

    bool Matches(const Camera::ScreenMapping& m, float units, glm::vec2 size,
                 const std::vector<const SceneObject*>& canvasObjects) const {
        return mapping.centre == m.centre && mapping.eye == m.eye &&
               mapping.unitsPerPixel == m.unitsPerPixel && unitsPerPixel == units &&
               output == size && canvases == canvasObjects;
    }
};
NotedPass notedPass;

}  // namespace

SceneRenderer::SceneRenderer(std::filesystem::path fontPath) : _texts(std::move(fontPath)) {}

glm::vec2 SceneRenderer::ToPixels(const Pass& pass, glm::vec2 screenPoint) const {
    return {screenPoint.x, pass.height - screenPoint.y};
}

glm::vec2 SceneRenderer::WorldToPixels(const Pass& pass, glm::vec3 world) const {
    return ToPixels(pass, glm::vec2(pass.toScreen.ToScreen(world)));
}

void SceneRenderer::Draw(SDL_Renderer* renderer, SDL_Surface* target) {
    int width = 0;
    int height = 0;
    if (SDL_GetRendererOutputSize(renderer, &width, &height) != 0 || height < 1)
        return;
    World* world = World::Current();
    const Camera* camera = world != nullptr ? Camera::main() : nullptr;
    _painter.Begin(renderer, target);
    Pass pass{renderer,
              _painter,
              static_cast<float>(height),
              camera,
              camera != nullptr ? camera->WorldUnitsPerPixel() : 1.0f,
              {static_cast<float>(width), static_cast<float>(height)}};
    if (camera != nullptr)
        pass.toScreen = camera->Mapping();

    pass.painter.Clear(camera != nullptr ? camera->backgroundColor : Color(0, 0, 0, 1));
    if (world == nullptr)
        return;

    if (camera != nullptr) {
        CollectWorldItems(pass);
        std::stable_sort(_drawOrder.begin(), _drawOrder.end(),
                         [](const WorldItem& a, const WorldItem& b) { return a.y < b.y; });
        for (const WorldItem& item : _drawOrder) DrawWorldItem(pass, item);
        // Bursts fly over whatever they start from.
        for (const WorldItem& item : _drawOrder) DrawParticles(pass, item);
    }

    std::vector<Canvas*> canvases;
    for (Canvas* canvas : world->FindObjectsOfType<Canvas>()) {
        if (canvas->enabled() && canvas->transform()->parent() == nullptr)
            canvases.push_back(canvas);
    }
    std::stable_sort(canvases.begin(), canvases.end(),
                     [](Canvas* a, Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    for (Canvas* canvas : canvases) DrawCanvasElement(pass, canvas->transform());

    _texts.EndFrame();
}

// The drawn world objects in creation order, each with its first component of each kind and its
// world Y to sort by. The world's list holds an object's drawing components next to each other, in
// scene order, so each object's item is complete, and is judged, when the next object's begins.
// Meshes found wholly off the picture are noted in the list and not read again until their object
// changes: however many a scene keeps waiting out of sight, each costs a frame one byte.
void SceneRenderer::CollectWorldItems(const Pass& pass) {
    World* world = World::Current();
    _canvasObjects.clear();
    for (const Canvas* canvas : world->Tracked<Canvas>())
        _canvasObjects.push_back(canvas->gameObject());
    if (!notedPass.Matches(pass.toScreen, pass.unitsPerPixel, pass.output, _canvasObjects)) {
        world->ForgetNotes<Drawable>();
        notedPass = {pass.toScreen, pass.unitsPerPixel, pass.output, _canvasObjects};
    }
    _drawOrder.clear();
    _activeDrawables.clear();
    const ComponentList& drawables = world->TrackedList<Drawable>();
    const std::span<Component* const> items = drawables.items();
    const std::span<const std::uint8_t> marks = drawables.marks();
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (marks[i] == ComponentList::kMarked)  // active and not noted
            _activeDrawables.push_back(static_cast<Drawable*>(items[i]));
    }
    // A large scene's drawables and objects lie all over memory: each is asked for a little ahead
    // of its turn (the drawable first, its object once the drawable has come), so that the waits
    // for them overlap instead of following one another. Most drawables are meshes, whose size the
    // cull reads.
    constexpr std::size_t kDrawableAhead = 16;
    constexpr std::size_t kObjectAhead = 8;
    const std::size_t count = _activeDrawables.size();
    const SceneObject* last = nullptr;
    bool collecting = false;
    std::size_t itemStart = 0;
    for (std::size_t i = 0; i < count; ++i) {
        if (i + kDrawableAhead < count)
            PrefetchBytes(_activeDrawables[i + kDrawableAhead], sizeof(MeshRenderer));
        if (i + kObjectAhead < count)
            PrefetchBytes(&_activeDrawables[i + kObjectAhead]->gameObject()->transform(),
                          sizeof(Transform));
        Drawable* drawable = _activeDrawables[i];
        SceneObject* object = drawable->gameObject();
        if (object != last) {
            if (collecting)
                JudgeLastItem(pass, itemStart, i);
            last = object;
            collecting = !OnCanvas(object, _canvasObjects);
            if (collecting) {
                _drawOrder.push_back(WorldItem{0.0f, object});
                itemStart = i;
            }
        }
        if (!collecting)
            continue;
        WorldItem& item = _drawOrder.back();
        auto keepFirst = [drawable](auto*& slot) {
            if (slot == nullptr)
                slot = static_cast<std::remove_reference_t<decltype(slot)>>(drawable);
        };
        switch (drawable->kind) {
            case Drawable::Kind::Mesh:
                keepFirst(item.mesh);
                break;
            case Drawable::Kind::Sprite:
                keepFirst(item.sprite);
                break;
            case Drawable::Kind::Text:
                keepFirst(item.text);
                break;
            case Drawable::Kind::Particles:
                keepFirst(item.particles);
                break;
        }
    }
    if (collecting)
        JudgeLastItem(pass, itemStart, count);
}

// The last item stays, with its world Y from its matrix (the matrix's last column is its position,
// to the bit), unless none of its first components is enabled, or it is a mesh alone (no sprite,
// text or burst on its object) wholly off the picture: that draws nothing, so it need not be
// sorted either, and most of a large scene's objects are parked off screen. Such a mesh's
// drawables, this frame's [first, end), are noted, so that later frames pass over them.
void SceneRenderer::JudgeLastItem(const Pass& pass, std::size_t first, std::size_t end) {
    WorldItem& item = _drawOrder.back();
    auto enabled = [](const Component* c) { return c != nullptr && c->enabled(); };
    if (!enabled(item.mesh) && !enabled(item.sprite) && !enabled(item.text) &&
        !enabled(item.particles)) {
        _drawOrder.pop_back();
        return;
    }
    const glm::mat4 toWorld = item.object->transform().localToWorldMatrix();
    const bool meshAlone = item.mesh != nullptr && item.sprite == nullptr && item.text == nullptr &&
                           item.particles == nullptr;
    if (meshAlone && !MayShow(WorldToPixels(pass, glm::vec3(toWorld[3])), toWorld,
                              item.mesh->size(), pass.unitsPerPixel, pass.output)) {
        _drawOrder.pop_back();
        World* world = World::Current();
        for (std::size_t i = first; i < end; ++i) world->Note(_activeDrawables[i]);
        return;
    }
    item.y = toWorld[3].y;
}

void SceneRenderer::DrawWorldItem(Pass& pass, const WorldItem& item) {
    if (item.mesh != nullptr && item.mesh->enabled())
        DrawMesh(pass, *item.mesh);
    if (item.sprite != nullptr && item.sprite->enabled())
        DrawSprite(pass, *item.sprite);
    if (item.text != nullptr && item.text->enabled())
        DrawTextMesh(pass, *item.text);
}

void SceneRenderer::DrawMesh(Pass& pass, const MeshRenderer& mesh) {
    SceneObject* object = mesh.gameObject();
    const Transform& t = object->transform();
    const glm::mat4 toWorld = t.localToWorldMatrix();  // once, not once a point
    if (!MayShow(WorldToPixels(pass, glm::vec3(toWorld[3])), toWorld, mesh.size(),
                 pass.unitsPerPixel, pass.output))
        return;  // wholly off the picture: nothing to build or fill
    Path shape;
    for (glm::vec2 p : LocalShape(mesh.shape, mesh.size()))
        shape.push_back(WorldToPixels(pass, glm::vec3(toWorld * glm::vec4(p.x, 0.0f, p.y, 1.0f))));
    float side = ShortSide(shape);
    if (side <= 0.0f)
        return;

    Color color = mesh.material.color;
    ShapePainter& painter = pass.painter;
    switch (mesh.shape) {
        case MeshShape::Card: {
            // The shadow falls down-right onto the card below, so stacks read as stacks.
            float offset = std::max(1.5f, side * 0.06f);
            Color shadow = ShapePainter::Shade(color, 0.45f);
            shadow.w *= 0.6f;
            painter.Fill(ShapePainter::Moved(shape, glm::vec2(offset)), shadow);
            painter.Fill(shape, color);
            painter.Band(shape, true, -std::max(1.0f, side * 0.02f), 0.0f,
                         ShapePainter::Shade(color, 0.78f));
            break;
        }
        case MeshShape::Slot:
            painter.Fill(shape, color);
            painter.Band(shape, true, -std::max(1.5f, side * 0.06f), 0.0f,
                         ShapePainter::Shade(color, 0.72f));
            break;
        case MeshShape::Button: {
            // Seen from above a button's height does not show, so a button squashed along Y is
            // drawn pressed in: a darker face inside a wider rim.
            float pressed = 1.0f - std::clamp(std::fabs(t.lossyScale().y), 0.0f, 1.0f);
            painter.Fill(shape, ShapePainter::Shade(color, 1.0f - 0.3f * pressed));
            painter.Band(shape, true, -std::max(2.0f, side * (0.07f + 0.12f * pressed)), 0.0f,
                         ShapePainter::Shade(color, 0.68f - 0.2f * pressed));
            break;
        }
        case MeshShape::Hexagon:
            // A thin darker edge keeps neighbouring cells apart.
            painter.Fill(shape, color);
            painter.Band(shape, true, -std::max(1.0f, side * 0.025f), 0.0f,
                         ShapePainter::Shade(color, 0.85f));
            break;
        case MeshShape::Circle:
        case MeshShape::Quad:
            painter.Fill(shape, color);
            break;
    }

    if (auto* outline = Enabled<Outline>(object)) {
        float width = std::max(1.0f, outline->width / pass.unitsPerPixel);
        painter.Band(shape, true, 0.0f, width, outline->color);
    }
}

void SceneRenderer::DrawSprite(Pass& pass, const SpriteRenderer& sprite) {
    if (sprite.color.w <= 0.0f)
        return;
    const Transform& t = *sprite.transform();
    glm::vec3 scale = glm::abs(t.lossyScale());
    glm::vec2 size = sprite.size * glm::vec2(scale.x, scale.z) / pass.unitsPerPixel;
    // A sprite lies in its object's XZ plane like a mesh, so a turn about the camera's axis
    // shows as a turn on screen: the angle at which the object's X axis is seen.
    glm::vec2 centre = WorldToPixels(pass, t.position());
    glm::vec2 axis = WorldToPixels(pass, t.position() + t.right()) - centre;
    float degrees = glm::length(axis) > 0.0f ? glm::degrees(std::atan2(-axis.y, axis.x)) : 0.0f;
    SpriteArt::Draw(pass.painter, sprite.sprite, centre, size, sprite.color, degrees);
}

void SceneRenderer::DrawTextMesh(Pass& pass, const TextMesh& text) {
    if (text.text.empty() || text.color.w <= 0.0f)
        return;
    const Transform& t = *text.transform();
    // Rasterised at the unscaled size; a scale animation only stretches the texture.
    float lineHeight = text.characterSize / pass.unitsPerPixel;
    int pixelSize = static_cast<int>(std::lround(lineHeight / _texts.LineHeightRatio()));
    float scale = std::fabs(t.lossyScale().z);
    const glm::vec2 box = text.box / pass.unitsPerPixel;
    _texts.DrawCentered(pass.renderer, text.text, pixelSize, text.color,
                        WorldToPixels(pass, t.position()), scale,
                        static_cast<int>(std::lround(box.x)), box);
}

void SceneRenderer::DrawParticles(Pass& pass, const WorldItem& item) {
    const ParticleSystem* particles = item.particles;
    if (particles == nullptr || !particles->enabled())
        return;
    glm::vec3 origin = particles->transform()->position();
    DrawBurst(pass.painter, *particles, 1.0f / pass.unitsPerPixel, [&](glm::vec2 offset) {
        return WorldToPixels(pass, origin + glm::vec3(offset.x, 0.0f, offset.y));
    });
}

// On a canvas a burst's units are reference units, and it draws in the canvas's order.
void SceneRenderer::DrawCanvasParticles(Pass& pass, const ParticleSystem& particles) {
    float scale = std::fabs(particles.transform()->lossyScale().x);
    glm::vec2 origin = ToPixels(pass, glm::vec2(particles.transform()->position()));
    DrawBurst(pass.painter, particles, scale,
              [&](glm::vec2 offset) { return origin + glm::vec2(offset.x, -offset.y) * scale; });
}

void SceneRenderer::DrawCanvasElement(Pass& pass, Transform* element) {
    SceneObject* object = element->gameObject();
    if (!object->activeSelf())
        return;
    if (auto* image = Enabled<Image>(object))
        DrawImage(pass, *image);
    if (auto* text = Enabled<Text>(object))
        DrawText(pass, *text);
    if (auto* particles = Enabled<ParticleSystem>(object))
        DrawCanvasParticles(pass, *particles);
    for (Transform* child : element->children()) DrawCanvasElement(pass, child);
}

void SceneRenderer::DrawImage(Pass& pass, const Image& image) {
    auto* rect = image.GetComponent<RectTransform>();
    if (rect == nullptr || image.color.w <= 0.0f)
        return;
    glm::vec2 centre = ToPixels(pass, rect->ScreenCenter());
    glm::vec2 size = rect->ScreenSize();
    if (size.x <= 0.0f || size.y <= 0.0f)
        return;
    bool clipped = image.type == Image::Type::Filled && image.fillAmount < 1.0f;
    if (clipped) {
        if (image.fillAmount <= 0.0f)
            return;
        float left = centre.x - size.x / 2.0f;
        SDL_Rect clip{static_cast<int>(std::floor(left)),
                      static_cast<int>(std::floor(centre.y - size.y / 2.0f)),
                      static_cast<int>(std::lround(size.x * image.fillAmount)),
                      static_cast<int>(std::ceil(size.y)) + 1};
        if (clip.w <= 0)
            return;
        SDL_RenderSetClipRect(pass.renderer, &clip);
    }

    // A picture turns with its element about the screen's axis; plain shapes stay upright.
    const float degrees = image.transform()->localEulerAngles().z;
    if (image.sprite.empty() ||
        !SpriteArt::Draw(pass.painter, image.sprite, centre, size, image.color, degrees)) {
        float radius = 0.0f;
        if (image.shape == Image::Shape::Rounded)
            radius = std::min(std::min(size.x, size.y) / 2.0f, 28.0f * Screen::GameFrame().scale);
        pass.painter.Fill(image.shape == Image::Shape::Circle
                              ? ShapePainter::Ellipse(centre, size / 2.0f)
                              : ShapePainter::RoundedRect(centre, size / 2.0f, radius),
                          image.color);
    }
    if (clipped)
        SDL_RenderSetClipRect(pass.renderer, nullptr);
}

void SceneRenderer::DrawText(Pass& pass, const Text& text) {
    if (text.text.empty() || text.color.w <= 0.0f)
        return;
    auto* rect = text.GetComponent<RectTransform>();
    glm::vec2 centre =
        rect != nullptr ? rect->ScreenCenter() : glm::vec2(text.transform()->position());
    // Rasterised at the canvas's scale; element scale animations only stretch the texture.
    float canvasScale = Screen::GameFrame().scale;
    int pixelSize = static_cast<int>(std::lround(text.fontSize * canvasScale));
    float scale =
        canvasScale > 0.0f ? std::fabs(text.transform()->lossyScale().y) / canvasScale : 0.0f;
    // The width at the canvas's scale too, so that a scale animation keeps the same lines.
    int wrapWidth =
        text.wrap && rect != nullptr
            ? std::max(1, static_cast<int>(std::lround(rect->rectSize().x * canvasScale)))
            : 0;
    // The rectangle bounds the text: a longer number or a larger text scale shrinks it to fit.
    glm::vec2 fitBox = rect != nullptr ? rect->rectSize() * canvasScale : glm::vec2(0.0f);
    _texts.DrawCentered(pass.renderer, text.text, pixelSize, text.color, ToPixels(pass, centre),
                        scale, wrapWidth, fitBox);
}

}  // namespace Engine
