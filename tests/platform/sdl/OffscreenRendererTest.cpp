#include <fstream>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>

#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Screen.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/sdl/OffscreenRenderer.h"
#include "platform/sdl/TinyScene.h"
#include "support/DiagnosticCapture.h"
#include "support/TempDir.h"

using namespace Engine;
using Engine::Testing::TinyScene;

namespace {

struct SurfaceDeleter {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

std::size_t DistinctColours(SDL_Surface* surface) {
    SurfacePtr rgba(SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0));
    std::set<Uint32> colours;
    for (int y = 0; y < rgba->h; y += 3) {
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(rgba->pixels) +
                                                          y * rgba->pitch);
        for (int x = 0; x < rgba->w; x += 3) colours.insert(row[x]);
    }
    return colours.size();
}

class OffscreenRendererTest : public ::testing::Test {
protected:
    void SetUp() override {
        Screen::width = 540;
        Screen::height = 960;
    }
    World world;
    TinyScene scene{world};
    Zephyrtiles::Testing::TempDir folder;
};

// The screenshot has the requested size, and what the camera and the canvas say is at a screen
// point is what was drawn there, also on letterboxed and pillarboxed frames.
TEST_F(OffscreenRendererTest, ScreenshotMatchesCameraAndCanvasMappingsAtEverySize) {
    world.Frame(1.0f / 60);
    OffscreenRenderer offscreen(Engine::Testing::kFontPath);
    const std::vector<glm::ivec2> sizes = {{540, 960}, {800, 600}, {1080, 1920}, {400, 1000}};
    for (glm::ivec2 size : sizes) {
        SCOPED_TRACE(std::to_string(size.x) + "x" + std::to_string(size.y));
        std::filesystem::path file = folder.path() / ("shot" + std::to_string(size.x) + ".png");
        ASSERT_EQ(offscreen.SaveScreenshot(file, size.x, size.y), "");
        EXPECT_EQ(Screen::width, 540) << "the screen size is restored";
        EXPECT_EQ(Screen::height, 960);

        SurfacePtr png(IMG_Load(file.string().c_str()));
        ASSERT_NE(png, nullptr) << IMG_GetError();
        EXPECT_EQ(png->w, size.x);
        EXPECT_EQ(png->h, size.y);
        EXPECT_GT(DistinctColours(png.get()), 4u);

        // Ask the mappings at the screenshot's size.
        Screen::width = size.x;
        Screen::height = size.y;
        glm::vec2 hexagon(
            Camera::main()->WorldToScreenPoint(scene.hexagon->transform().position()));
        glm::vec2 image = Screen::CanvasToScreen(TinyScene::kImageAt);
        glm::vec2 corner = Screen::GameFrame().origin + glm::vec2(1.0f);
        Screen::width = 540;
        Screen::height = 960;
        EXPECT_TRUE(Testing::SameColour(Testing::PixelAtScreenPoint(png.get(), hexagon),
                                        TinyScene::kHexagon));
        EXPECT_TRUE(
            Testing::SameColour(Testing::PixelAtScreenPoint(png.get(), image), TinyScene::kImage));
        EXPECT_TRUE(Testing::SameColour(Testing::PixelAtScreenPoint(png.get(), corner),
                                        TinyScene::kBackground));
    }
}

TEST_F(OffscreenRendererTest, FailureNamesTheFileAndLeavesNothingBehind) {
    OffscreenRenderer offscreen(Engine::Testing::kFontPath);
    std::filesystem::path blocker = folder.path() / "not-a-folder";
    std::ofstream(blocker) << "x";
    std::filesystem::path underFile = blocker / "shot.png";
    std::string error = offscreen.SaveScreenshot(underFile, 540, 960);
    EXPECT_NE(error.find(underFile.string()), std::string::npos) << error;

    std::filesystem::path zeroSized = folder.path() / "empty.png";
    error = offscreen.SaveScreenshot(zeroSized, 0, 960);
    EXPECT_NE(error.find(zeroSized.string()), std::string::npos) << error;
    EXPECT_FALSE(std::filesystem::exists(zeroSized));
    EXPECT_EQ(Screen::width, 540);
}

TEST_F(OffscreenRendererTest, MissingFontIsReportedOnceAndTheSceneStillDraws) {
    Zephyrtiles::Testing::DiagnosticCapture diagnostics;
    std::string missing = (folder.path() / "NoSuchFont.ttf").string();
    OffscreenRenderer offscreen(missing);
    std::string error;
    offscreen.Render(540, 960, error);
    SDL_Surface* surface = offscreen.Render(540, 960, error);

    ASSERT_NE(surface, nullptr) << error;
    EXPECT_TRUE(diagnostics.OneLineWith({missing}));
    glm::vec2 hexagon(Camera::main()->WorldToScreenPoint(scene.hexagon->transform().position()));
    EXPECT_TRUE(
        Testing::SameColour(Testing::PixelAtScreenPoint(surface, hexagon), TinyScene::kHexagon));
    EXPECT_EQ(offscreen.scene().texts().rasterisations(), 0);
}

// A filled image shows its fill amount from the left and nothing beyond it.
TEST_F(OffscreenRendererTest, FilledImageShowsItsShareFromTheLeft) {
    scene.image->type = Image::Type::Filled;
    scene.image->shape = Image::Shape::Rectangle;
    world.Frame(1.0f / 60);
    OffscreenRenderer offscreen(Engine::Testing::kFontPath);
    // Points across the image's width (200 canvas units), as shares of it from its left edge.
    auto drawnAt = [&](SDL_Surface* surface, float share) {
        glm::vec2 canvas = TinyScene::kImageAt + glm::vec2((share - 0.5f) * 200.0f, 0.0f);
        return Testing::SameColour(
            Testing::PixelAtScreenPoint(surface, Screen::CanvasToScreen(canvas)),
            TinyScene::kImage);
    };
    struct Case {
        float fill;
        std::vector<bool> drawn;  // at 5%, 20%, 30%, 70% and 95% of the width
    };
    const Case cases[] = {{0.25f, {true, true, false, false, false}},
                          {0.0f, {false, false, false, false, false}},
                          {0.75f, {true, true, true, true, false}},
                          {1.0f, {true, true, true, true, true}}};
    for (const Case& c : cases) {
        scene.image->fillAmount = c.fill;
        std::string error;
        SDL_Surface* surface = offscreen.Render(540, 960, error);
        ASSERT_NE(surface, nullptr) << error;
        std::vector<bool> drawn;
        for (float share : {0.05f, 0.2f, 0.3f, 0.7f, 0.95f})
            drawn.push_back(drawnAt(surface, share));
        EXPECT_EQ(drawn, c.drawn) << "fill " << c.fill;
    }
}

// A sprite lies in its object's plane: turned about the camera's axis (world Y), it turns on
// screen. The star's top point goes where the object's +Z now points.
TEST_F(OffscreenRendererTest, ASpriteTurnsOnScreenWithItsObjectAboutWorldY) {
    SceneObject* object = world.CreateObject("Star");
    object->transform().SetLocalPosition({-2.0f, 0.0f, -5.0f});
    auto* star = object->AddComponent<SpriteRenderer>();
    star->sprite = "star_yellow";
    star->size = glm::vec2(3.0f);
    world.Frame(1.0f / 60);
    OffscreenRenderer offscreen(Engine::Testing::kFontPath);
    // Drawn at a world point `units` from the centre, along a world direction.
    auto drawn = [&](SDL_Surface* surface, glm::vec3 direction, float units) {
        glm::vec3 at = object->transform().position() + direction * units;
        glm::vec2 screen(Camera::main()->WorldToScreenPoint(at));
        return !Testing::SameColour(Testing::PixelAtScreenPoint(surface, screen),
                                    TinyScene::kBackground);
    };
    const glm::vec3 up(0, 0, 1), right(1, 0, 0);
    struct Case {
        float degrees;    // about world Y
        glm::vec3 point;  // where the top point is seen
    };
    for (const Case& c :
         {Case{0.0f, up}, Case{90.0f, right}, Case{180.0f, -up}, Case{270.0f, -right}}) {
        SCOPED_TRACE(c.degrees);
        object->transform().SetEulerAngles({0.0f, c.degrees, 0.0f});
        std::string error;
        SDL_Surface* surface = offscreen.Render(540, 960, error);
        ASSERT_NE(surface, nullptr) << error;
        // Near the tip (the point is narrow) and, opposite, in the notch between two points.
        EXPECT_TRUE(drawn(surface, c.point, 0.9f));
        EXPECT_FALSE(drawn(surface, -c.point, 1.26f));
    }
}

// A shape whose centre is off the picture but whose body reaches into it is drawn, its reach
// counted through its parent's scale and turn; moved wholly off, it leaves the picture bare.
TEST_F(OffscreenRendererTest, AShapeReachingInFromOffThePictureIsDrawn) {
    constexpr Color kBar{0.1f, 0.2f, 0.9f, 1.0f};
    SceneObject* parent = world.CreateObject("Arm");
    parent->transform().SetLocalScale({10.0f, 1.0f, 10.0f});
    parent->transform().SetEulerAngles({0.0f, 90.0f, 0.0f});
    SceneObject* bar = world.CreateObject("Bar", &parent->transform());
    auto* mesh = bar->AddComponent<MeshRenderer>();
    mesh->SetSize({0.05f, 0.6f});  // 6 world units long across the screen once scaled and turned
    mesh->material.color = kBar;
    world.Frame(1.0f / 60);
    OffscreenRenderer offscreen(Engine::Testing::kFontPath);
    const float halfWidth = Camera::main()->orthographicSize * 540.0f / 960.0f;
    const glm::vec3 inside(-halfWidth + 0.2f, 0.0f, -7.0f);  // 10 pixels in from the left edge
    struct Case {
        float centreX;  // world x of the bar's centre; the bar reaches 3 units either side
        bool drawn;
    };
    for (const Case& c : {Case{-halfWidth - 2.5f, true}, Case{-halfWidth - 3.5f, false}}) {
        SCOPED_TRACE(c.centreX);
        parent->transform().SetLocalPosition({c.centreX, 0.0f, inside.z});
        std::string error;
        SDL_Surface* surface = offscreen.Render(540, 960, error);
        ASSERT_NE(surface, nullptr) << error;
        const glm::vec2 screen(Camera::main()->WorldToScreenPoint(inside));
        EXPECT_EQ(Testing::SameColour(Testing::PixelAtScreenPoint(surface, screen), kBar), c.drawn);
    }
}

// A mesh found wholly off the picture is passed over in the frames after, until something that
// can bring it in changes: each such change, made after it was judged, has it drawn where it now
// is.
TEST_F(OffscreenRendererTest, AMeshOnceOffThePictureIsDrawnWhenAnyChangeBringsItIn) {
    constexpr Color kMark{0.9f, 0.1f, 0.8f, 1.0f};
    const glm::vec3 spot(-3.0f, 0.0f, -6.0f);  // in the picture, clear of the scene's own things
    const glm::vec3 away = spot * 10.0f;       // far off it
    struct Objects {
        SceneObject* holder;  // the mark's parent, at the origin
        SceneObject* mark;
        MeshRenderer* mesh;
        SceneObject* beside;  // a root placed so that a child at `away` under it is at `spot`
    };
    OffscreenRenderer offscreen(Engine::Testing::kFontPath);
    struct Case {
        std::string change;
        std::function<void(const Objects&)> apply;
        bool cameraMoves = false;  // the mark is then looked for where it stands
    };
    const std::vector<Case> cases = {
        {"it moves", [&](const Objects& o) { o.mark->transform().SetLocalPosition(spot); }},
        {"its parent moves",
         [&](const Objects& o) { o.holder->transform().SetLocalPosition(spot - away); }},
        {"its parent shrinks it in",
         [&](const Objects& o) { o.holder->transform().SetLocalScale(glm::vec3(0.1f)); }},
        {"its parent turns it in",
         [&](const Objects& o) {
             o.holder->transform().SetLocalPosition(spot - glm::vec3(away.z, 0.0f, -away.x));
             o.holder->transform().SetLocalEulerAngles({0.0f, 90.0f, 0.0f});
         }},
        {"it grows to reach in",
         [&](const Objects& o) {
             o.mesh->SetSize({60.0f, 120.0f});
         }},
        {"it joins a parent that places it in",
         [&](const Objects& o) { o.mark->transform().SetParent(&o.beside->transform(), false); }},
        {"it moves while hidden and is shown again",
         [&](const Objects& o) {
             o.mark->SetActive(false);
             std::string error;
             ASSERT_NE(offscreen.Render(540, 960, error), nullptr);
             o.mark->transform().SetLocalPosition(spot);
             o.mark->SetActive(true);
         }},
        {"the camera moves to it",
         [&](const Objects&) {
             Camera::main()->transform()->SetLocalPosition({away.x, 10.0f, away.z});
         },
         true},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.change);
        Objects o{};
        o.holder = world.CreateObject("Holder");
        o.mark = world.CreateObject("Mark", &o.holder->transform());
        o.mark->transform().SetLocalPosition(away);
        o.mesh = o.mark->AddComponent<MeshRenderer>();
        o.mesh->material.color = kMark;
        o.beside = world.CreateObject("Beside");
        o.beside->transform().SetLocalPosition(spot - away);
        world.Frame(1.0f / 60);
        std::string error;
        ASSERT_NE(offscreen.Render(540, 960, error), nullptr) << error;  // judged off the picture

        each.apply(o);
        SDL_Surface* surface = offscreen.Render(540, 960, error);
        ASSERT_NE(surface, nullptr) << error;
        const glm::vec2 screen(Camera::main()->WorldToScreenPoint(each.cameraMoves ? away : spot));
        EXPECT_TRUE(Testing::SameColour(Testing::PixelAtScreenPoint(surface, screen), kMark));

        Camera::main()->transform()->SetLocalPosition({0.0f, 10.0f, 0.0f});
        world.Destroy(o.holder);
        world.Destroy(o.beside);
        world.Frame(1.0f / 60);
    }
}

// A long text stays within its rectangle: a wrapping one breaks its lines, and one that does not
// wrap (or still does not fit) is drawn smaller.
TEST_F(OffscreenRendererTest, ALongTextStaysWithinItsRectangleWrappedOrShrunk) {
    // The title's rectangle is 600 x 100 canvas units around (0, 700).
    scene.text->text = "A sentence long enough to run well past both edges of its rectangle";
    world.Frame(1.0f / 60);
    OffscreenRenderer offscreen(Engine::Testing::kFontPath);
    for (const bool wrap : {false, true}) {
        SCOPED_TRACE(wrap ? "wrapped" : "one line");
        scene.text->wrap = wrap;
        std::string error;
        SDL_Surface* surface = offscreen.Render(540, 960, error);
        ASSERT_NE(surface, nullptr) << error;
        SurfacePtr rgba(SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0));
        int inside = 0;
        int outside = 0;
        for (float y = 450.0f; y <= 950.0f; y += 4.0f) {
            for (float x = -536.0f; x <= 536.0f; x += 4.0f) {
                const glm::vec2 screen = Screen::CanvasToScreen({x, y});
                const int px = static_cast<int>(screen.x);
                const int py = rgba->h - 1 - static_cast<int>(screen.y);
                const auto* row = static_cast<const Uint8*>(rgba->pixels) + py * rgba->pitch;
                if (row[4 * px] >= 128)  // the text is dark on a light background
                    continue;
                ++(std::abs(x) <= 300.0f ? inside : outside);
            }
        }
        EXPECT_GT(inside, 0);
        EXPECT_EQ(outside, 0) << "text pixels beside the rectangle";
    }
}

}  // namespace

// A burst on a canvas draws in that canvas's order, over a lower canvas, in reference units, and
// its gravity pulls it down the screen.
TEST_F(OffscreenRendererTest, ACanvasBurstDrawsOverLowerCanvasesAndFalls) {
    constexpr Color kBurst{0.1f, 0.3f, 0.9f, 1.0f};
    SceneObject* top = world.CreateObject("Top");
    top->AddComponent<Canvas>()->sortingOrder = 1;
    SceneObject* emitter = world.CreateObject("Burst", &top->transform());
    emitter->transform().SetLocalPosition(glm::vec3(TinyScene::kImageAt, 0.0f));
    auto* burst = emitter->AddComponent<ParticleSystem>();
    burst->speed = 0.0f;        // every particle stays on the fall line
    burst->duration = 1000.0f;  // too long a life to fade within the test
    burst->particleSize = 40.0f;
    burst->gravity = 200.0f;
    burst->startColor = kBurst;
    world.Frame(1.0f / 60);
    burst->Play();
    OffscreenRenderer offscreen(Engine::Testing::kFontPath);
    auto colourAt = [&](glm::vec2 canvas, Color expected) {
        std::string error;
        SDL_Surface* surface = offscreen.Render(540, 960, error);
        EXPECT_NE(surface, nullptr) << error;
        return surface != nullptr &&
               Testing::SameColour(
                   Testing::PixelAtScreenPoint(surface, Screen::CanvasToScreen(canvas)), expected);
    };
    EXPECT_TRUE(colourAt(TinyScene::kImageAt, kBurst)) << "over the image of the lower canvas";

    for (int i = 0; i < 60; ++i) world.Frame(1.0f / 60);  // 1 s: half of 200 units down
    EXPECT_TRUE(colourAt(TinyScene::kImageAt, TinyScene::kImage));
    EXPECT_TRUE(colourAt(TinyScene::kImageAt - glm::vec2(0.0f, 100.0f), kBurst));
}
