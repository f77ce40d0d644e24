// The camera frames the board: it fills the game frame's width at every window shape, between the
// HUD and the word area, which keep their places; its labels stay readable and uncovered.
#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "board/GridElementHandler.h"
#include "board/GridLockHandler.h"
#include "board/GridManager.h"
#include "board/LetterHandler.h"
#include "board/LetterPoolManager.h"
#include "board/StackDepthBadge.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Screen.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextMesh.h"
#include "platform/scene/SceneObject.h"
#include "platform/sdl/TextCache.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "scenes/BoardFraming.h"
#include "support/GameFixture.h"
#include "ui/AccessibilitySettings.h"
#include "ui/ThemeManager.h"
#include "words/WordAreaManager.h"
#include "words/WordHandler.h"

namespace Zephyrtiles::Testing {
namespace {

// A rectangle on the screen, in pixels.
struct Box {
    glm::vec2 min{std::numeric_limits<float>::max()};
    glm::vec2 max{std::numeric_limits<float>::lowest()};

    void Add(glm::vec2 p) {
        min = glm::min(min, p);
        max = glm::max(max, p);
    }
    void Add(const Box& b) {
        Add(b.min);
        Add(b.max);
    }
    // Touching edges do not overlap; a pixel of slack absorbs rounding.
    bool Overlaps(const Box& b) const {
        return min.x < b.max.x - 1.0f && b.min.x < max.x - 1.0f && min.y < b.max.y - 1.0f &&
               b.min.y < max.y - 1.0f;
    }
    bool Inside(glm::vec2 low, glm::vec2 high) const {
        return min.x >= low.x - 0.5f && min.y >= low.y - 0.5f && max.x <= high.x + 0.5f &&
               max.y <= high.y + 0.5f;
    }
};

// The screen rectangle of a flat picture or shape of `size` lying in the world.
Box FlatBox(const Engine::SceneObject* object, glm::vec2 size) {
    const glm::mat4 toWorld = object->transform().localToWorldMatrix();
    Box box;
    for (float sx : {-0.5f, 0.5f}) {
        for (float sz : {-0.5f, 0.5f}) {
            const glm::vec4 world = toWorld * glm::vec4(sx * size.x, 0.0f, sz * size.y, 1.0f);
            box.Add(glm::vec2(Engine::Camera::main()->WorldToScreenPoint(glm::vec3(world))));
        }
    }
    return box;
}

Box MeshBox(const Engine::SceneObject* object) {
    return FlatBox(object, object->GetComponent<Engine::MeshRenderer>()->size());
}

Box ColliderBox(const Engine::SceneObject* object) {
    glm::vec3 min;
    glm::vec3 max;
    object->GetComponent<Engine::BoxCollider>()->WorldBounds(min, max);
    Box box;
    box.Add(glm::vec2(Engine::Camera::main()->WorldToScreenPoint(min)));
    box.Add(glm::vec2(Engine::Camera::main()->WorldToScreenPoint(max)));
    return box;
}

Box RectBox(const Engine::RectTransform* rect) {
    Box box;
    box.Add(rect->ScreenCenter() - rect->ScreenSize() / 2.0f);
    box.Add(rect->ScreenCenter() + rect->ScreenSize() / 2.0f);
    return box;
}

// A world text's line height on the screen.
float Pixels(const Engine::TextMesh* text) {
    return text->characterSize * std::fabs(text->transform()->lossyScale().z) /
           Engine::Camera::main()->WorldUnitsPerPixel();
}

class BoardFramingTest : public GameFixture {
protected:
    void SetUp() override {
        assetDir = ZEPHYRTILES_ASSET_DIR;
        GameFixture::SetUp();
        PlayLevel(4);  // level 5: every lock and both locked slots of the shipped board show
        Step(1.0f);
    }
    void TearDown() override {
        SetScreen(540, 960);
        GameFixture::TearDown();
    }
    static void SetScreen(int width, int height) {
        Engine::Screen::width = width;
        Engine::Screen::height = height;
    }
    static std::vector<GridElementHandler*> ActiveCells() {
        std::vector<GridElementHandler*> cells;
        for (GridElementHandler* cell : GridManager::Instance->GridElementHandlers) {
            if (cell->IsActive)
                cells.push_back(cell);
        }
        return cells;
    }
    static Box BoardBox() {
        Box box;
        for (GridElementHandler* cell : ActiveCells()) {
            box.Add(MeshBox(cell->gameObject()));
            for (LetterHandler* card : cell->WordCards) box.Add(MeshBox(card->gameObject()));
        }
        return box;
    }
    // The price texts of the locks shown, and the lock labels of the slots.
    static std::vector<const Engine::TextMesh*> Labels() {
        std::vector<const Engine::TextMesh*> labels;
        for (GridElementHandler* cell : ActiveCells()) {
            if (cell->IsLock)
                labels.push_back(cell->LockHandler->GetComponent<GridLockHandler>()->CostText);
        }
        for (WordHandler* slot : WordAreaManager::Instance->WordHandlers) {
            if (!slot->LockText->text.empty())
                labels.push_back(slot->LockText);
        }
        return labels;
    }
    // What the board must leave alone: every HUD picture and text shown (the full-frame panels
    // are hidden in play), the stock strip, the slots and the buttons under them.
    std::vector<std::pair<std::string, Box>> Others() {
        std::vector<std::pair<std::string, Box>> boxes;
        for (Engine::RectTransform* rect : world().FindObjectsOfType<Engine::RectTransform>()) {
            const Engine::SceneObject* object = rect->gameObject();
            const auto* text = object->GetComponent<Engine::Text>();
            const bool drawn = object->GetComponent<Engine::Image>() != nullptr ||
                               (text != nullptr && !text->text.empty());
            if (drawn && object->GetComponent<Engine::Canvas>() == nullptr)
                boxes.emplace_back(object->name, RectBox(rect));
        }
        boxes.emplace_back("StockArea", MeshBox(world().Find("StockArea")));
        for (WordHandler* slot : WordAreaManager::Instance->WordHandlers)
            boxes.emplace_back(slot->gameObject()->name, MeshBox(slot->gameObject()));
        for (const char* button : {"DealButton", "HammerButton", "Bin", "CheckButton"})
            boxes.emplace_back(button, ColliderBox(world().Find(button)));
        // The stars beside the title are world sprites: they must keep their place on the screen.
        int stars = 0;
        for (Engine::SpriteRenderer* sprite : world().FindObjectsOfType<Engine::SpriteRenderer>()) {
            if (sprite->gameObject()->name == "TitleStar") {
                boxes.emplace_back("TitleStar", FlatBox(sprite->gameObject(), sprite->size));
                ++stars;
            }
        }
        EXPECT_EQ(stars, 2);
        return boxes;
    }
};

TEST_F(BoardFramingTest, TheBoardFillsTheFrameWidthAtEveryWindowShapeAndLeavesTheRestAlone) {
    const struct {
        int width;
        int height;
    } sizes[] = {{540, 960}, {720, 1280}, {1080, 1920}, {1080, 2400}, {768, 1024}, {960, 540}};
    for (const auto& size : sizes) {
        SCOPED_TRACE(std::to_string(size.width) + "x" + std::to_string(size.height));
        SetScreen(size.width, size.height);
        Frames(1);  // the canvas lays itself out for the new size
        const Engine::Screen::Frame frame = Engine::Screen::GameFrame();
        const Box board = BoardBox();
        const float share = (board.max.x - board.min.x) / frame.size.x;
        EXPECT_GE(share, 0.85f) << "the board's share of the frame's width";
        EXPECT_LE(share, 1.0f);
        const glm::vec2 screen(static_cast<float>(size.width), static_cast<float>(size.height));
        EXPECT_TRUE(board.Inside(frame.origin, frame.origin + frame.size))
            << "board " << board.min.x << "," << board.min.y << " to " << board.max.x << ","
            << board.max.y;
        for (const auto& [name, box] : Others()) {
            EXPECT_TRUE(box.Inside(glm::vec2(0.0f), screen)) << name << " is off the screen";
            EXPECT_FALSE(board.Overlaps(box)) << name << " is under the board";
        }
        // Readable at 540x960, and as large on the frame at every other size.
        const float least = 12.0f * frame.size.y / 960.0f;
        const std::vector<const Engine::TextMesh*> labels = Labels();
        ASSERT_GE(labels.size(), 6u);  // four locks and two slots
        for (const Engine::TextMesh* label : labels)
            EXPECT_GE(Pixels(label), least - 0.01f) << label->text;
    }
}

// A panel's dimming backdrop covers the whole window, bands beside the game's frame included,
// so that nothing there looks or takes taps as if it were in play.
TEST_F(BoardFramingTest, APanelsBackdropDimsTheWholeWindowAtEveryShape) {
    const glm::ivec2 sizes[] = {{540, 960}, {1080, 2400}, {960, 540}, {2560, 720}};
    for (const glm::ivec2 size : sizes) {
        SCOPED_TRACE(std::to_string(size.x) + "x" + std::to_string(size.y));
        SetScreen(size.x, size.y);
        Frames(1);
        // Hidden in play: they are measured where they would show.
        std::vector<std::string> found;
        for (Engine::RectTransform* rect : world().FindObjectsOfType<Engine::RectTransform>(true)) {
            const std::string& name = rect->gameObject()->name;
            if (name != "FinishPanel" && name != "OnboardingPanel" && name != "ConfirmPanel" &&
                name != "SettingsPanel")
                continue;
            found.push_back(name);
            const Box box = RectBox(rect);
            EXPECT_TRUE(box.min.x <= 0.0f && box.min.y <= 0.0f && box.max.x >= size.x &&
                        box.max.y >= size.y)
                << name << " covers " << box.min.x << "," << box.min.y << " to " << box.max.x << ","
                << box.max.y;
        }
        EXPECT_EQ(found.size(), 4u);
    }
}

// Measured by the font at 200 pixels a unit: the size the text takes at its own size.
glm::vec2 Measured(Engine::TextCache& texts, const Engine::TextMesh* label) {
    constexpr float kPixelsPerUnit = 200.0f;
    const float em = label->characterSize * kPixelsPerUnit / texts.LineHeightRatio();
    const glm::ivec2 size =
        texts.Measure(label->text, static_cast<int>(std::lround(em)),
                      static_cast<int>(std::lround(label->box.x * kPixelsPerUnit)));
    return glm::vec2(size) / kPixelsPerUnit;
}

// The shape behind a label: a price's tag, or the slot itself.
const Engine::MeshRenderer* Backing(const Engine::TextMesh* label) {
    const Engine::Transform* parent = label->transform()->parent();
    for (const Engine::Transform* sibling : parent->children()) {
        if (sibling->gameObject()->name == "PriceTag")
            return sibling->gameObject()->GetComponent<Engine::MeshRenderer>();
    }
    return parent->gameObject()->GetComponent<Engine::MeshRenderer>();
}

// The labels grow with the text scale. A price's tag grows with it, so the price always fits; a
// slot's label breaks into lines within its slot and is drawn at its full size while it fits
// there (at 100% it does), smaller beyond.
TEST_F(BoardFramingTest, LabelsGrowWithTheTextScaleAndStayOnTheirShapes) {
    Engine::TextCache texts(assetDir / "fonts" / "DejaVuSans-Bold.ttf");
    ASSERT_TRUE(texts.fontAvailable());
    std::vector<float> normal;
    for (const Engine::TextMesh* label : Labels()) {
        normal.push_back(label->characterSize);
        const glm::vec2 room =
            label->box.x > 0.0f ? label->box : Backing(label)->size() * glm::vec2(1.0f, 1.25f);
        const glm::vec2 size = Measured(texts, label);
        EXPECT_LE(size.x, room.x) << label->text << " at 100%";
        EXPECT_LE(size.y, room.y) << label->text << " at 100%";
    }
    ThemeManager::instance->ApplySettings({false, false, 150});
    const std::vector<const Engine::TextMesh*> labels = Labels();
    ASSERT_EQ(labels.size(), normal.size());
    for (std::size_t i = 0; i < labels.size(); ++i) {
        const Engine::TextMesh* label = labels[i];
        SCOPED_TRACE(label->text);
        EXPECT_NEAR(label->characterSize, 1.5f * normal[i], 1e-4f);
        const Engine::MeshRenderer* shape = Backing(label);
        ASSERT_NE(shape, nullptr);
        if (label->box.x > 0.0f) {
            EXPECT_LE(label->box.x, shape->size().x);
            EXPECT_LE(label->box.y, shape->size().y);
            continue;
        }
        // A line's height may pass the tag's by a little: its leading lies outside the glyphs.
        const glm::vec2 size = Measured(texts, label);
        EXPECT_LE(size.x, shape->size().x);
        EXPECT_LE(size.y, shape->size().y * 1.25f);
    }
}

// Stacks (ten deals on level 20, and five cards on each cell right under a lock) reach up into
// the cells above them, where the locks' prices are, and beside the counts of their neighbours:
// wherever a card and a neighbour's price or count meet on the screen, the card lies under it
// (the world is drawn from low to high).
TEST_F(BoardFramingTest, CardsNeverCoverANeighboursPriceOrCount) {
    PlayLevel(19);
    Step(2.0f);
    for (int deal = 0; deal < 10; ++deal) {
        ASSERT_TRUE(TapObject("DealButton"));
        Step(1.0f);
    }
    const Engine::Camera* camera = Engine::Camera::main();
    auto screen = [camera](const GridElementHandler* cell) {
        return glm::vec2(camera->WorldToScreenPoint(cell->transform()->position()));
    };
    for (GridElementHandler* lock : ActiveCells()) {
        if (!lock->IsLock)
            continue;
        for (GridElementHandler* cell : ActiveCells()) {
            const glm::vec2 offset = screen(lock) - screen(cell);
            // The open cell next below it, in its column.
            if (cell->IsLock || std::fabs(offset.x) > 1.0f || offset.y <= 0.0f ||
                offset.y >
                    1.5f * (MeshBox(cell->gameObject()).max.y - MeshBox(cell->gameObject()).min.y))
                continue;
            while (cell->WordCards.size() < 5)
                cell->SetNewLetter(LetterPoolManager::Instance->GetLetter(), "A");
        }
    }
    Step(1.0f);
    std::vector<std::pair<const GridElementHandler*, const Engine::SceneObject*>> marks;
    for (GridElementHandler* cell : ActiveCells()) {
        if (cell->IsLock) {
            for (Engine::Transform* part : cell->LockHandler->transform().children()) {
                if (part->gameObject()->name == "PriceTag")
                    marks.emplace_back(cell, part->gameObject());
            }
        }
        if (const auto* depth = cell->gameObject()->GetComponent<StackDepthBadge>();
            depth->badge->activeInHierarchy())
            marks.emplace_back(cell, depth->badge);
    }
    int met = 0;
    for (const auto& [owner, mark] : marks) {
        const Box markBox = MeshBox(mark);
        for (GridElementHandler* cell : ActiveCells()) {
            if (cell == owner)
                continue;
            for (LetterHandler* card : cell->WordCards) {
                if (!MeshBox(card->gameObject()).Overlaps(markBox))
                    continue;
                ++met;
                EXPECT_LT(card->transform()->position().y, mark->transform().position().y)
                    << "card " << card->Letter << " of cell " << cell->Index << " over the "
                    << mark->name << " of cell " << owner->Index;
            }
        }
    }
    EXPECT_GT(met, 0) << "no card reaches a neighbour's price or count: the case is not shown";
}

// Boards of any shape the assets allow fit the band: a wide one fills the width, a tall one the
// band's height, and a small one stops at the largest zoom.
// The count at a stack's corner moves and changes with its stack only, but always does: after
// every change it sits at the top card's corner and reads the stack's depth.
TEST_F(BoardFramingTest, TheDepthCountFollowsItsStackThroughEveryChange) {
    PlayLevel(19);
    Step(2.0f);
    GridElementHandler* cell = nullptr;
    for (GridElementHandler* candidate : ActiveCells()) {
        if (!candidate->IsLock) {
            cell = candidate;
            break;
        }
    }
    ASSERT_NE(cell, nullptr);
    const auto* depth = cell->gameObject()->GetComponent<StackDepthBadge>();
    auto setDepth = [&](std::size_t n) {
        while (cell->WordCards.size() > n) cell->RemoveLetterHandler(cell->WordCards.back());
        while (cell->WordCards.size() < n)
            cell->SetNewLetter(LetterPoolManager::Instance->GetLetter(), "A");
        Step(1.0f);
    };
    for (std::size_t n : {3u, 4u, 1u, 2u, 2u, 5u}) {
        setDepth(n);
        const bool shown = n >= 2;
        ASSERT_EQ(depth->badge->activeInHierarchy(), shown) << n << " cards";
        if (!shown)
            continue;
        EXPECT_EQ(depth->count->text, std::to_string(n));
        const glm::vec3 expected =
            cell->StackPosition(static_cast<int>(n) - 1) + depth->cornerOffset;
        EXPECT_LT(glm::length(depth->badge->transform().position() - expected), 1e-4f)
            << n << " cards";
    }
}

TEST(BoardFramingFit, EveryBoardLiesInItsBandAndFillsItAsFarAsItsShapeAllows) {
    const float top = BoardFraming::kBandTop;
    const float bottom = -2.8f;
    const struct {
        const char* what;
        glm::vec2 min;
        glm::vec2 max;
        bool fillsWidth;
        bool fillsHeight;
    } boards[] = {
        {"the shipped one", {-3.38f, -1.3f}, {2.44f, 4.14f}, false, true},
        {"wide and flat", {-5.0f, 0.0f}, {5.0f, 2.0f}, true, false},
        {"16 by 16, off centre", {-4.0f, -6.0f}, {6.25f, 9.0f}, false, true},
        {"one cell", {0.0f, 0.0f}, {1.0f, 1.0f}, false, false},
    };
    for (const auto& board : boards) {
        SCOPED_TRACE(board.what);
        const BoardFraming::View view = BoardFraming::Frame({board.min, board.max}, top, bottom);
        EXPECT_LE(view.zoom, BoardFraming::kMaxZoom);
        EXPECT_FLOAT_EQ(view.orthographicSize, BoardFraming::kFrameHalfHeight / view.zoom);
        // Where the corners show, in the unframed view's units.
        const glm::vec2 low = (board.min - view.centre) * view.zoom;
        const glm::vec2 high = (board.max - view.centre) * view.zoom;
        EXPECT_GE(low.x, -BoardFraming::kFrameHalfWidth - 1e-3f);
        EXPECT_LE(high.x, BoardFraming::kFrameHalfWidth + 1e-3f);
        EXPECT_NEAR(low.x, -high.x, 1e-3f) << "centred across";
        EXPECT_GE(low.y, bottom - 1e-3f);
        EXPECT_LE(high.y, top + 1e-3f);
        EXPECT_NEAR(low.y - bottom, top - high.y, 1e-3f) << "centred in the band";
        const float width = (high.x - low.x) / (2.0f * BoardFraming::kFrameHalfWidth);
        EXPECT_EQ(std::fabs(width - BoardFraming::kWidthShare) < 1e-3f, board.fillsWidth) << width;
        EXPECT_EQ(std::fabs(high.y - low.y - (top - bottom)) < 1e-3f, board.fillsHeight);
    }
}

}  // namespace
}  // namespace Zephyrtiles::Testing
