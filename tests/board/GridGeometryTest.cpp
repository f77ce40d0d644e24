/*
 * Checks where the hex board and the word area put their cells, in a bare world with no game
 * scene. Each grid gets an origin worked out from its size, builds its cells from a plain prefab
 * under a parent, and is compared with hand-worked names, order and local positions. A cell's
 * local position is its step along x and z less the origin, so a wrong origin shifts the whole
 * grid.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "board/BoardFixture.h"
#include "board/Extensions.h"
#include "board/HexGrid.h"
#include "board/WordGrid.h"
#include "platform/scene/World.h"

namespace Zephyrtiles::Testing {
namespace {

// The z distance between neighbouring hex rows at cell size 1; it grows with the cell size.
constexpr float kRow = 0.866f;

// A world without a game scene: the grids build into a plain container.
class GridGeometryTest : public ::testing::Test {
protected:
    // The prefab below creates its cells in the current world, so this one has to live as long as
    // the container and cells do.
    Engine::World world;
    Engine::Transform* container = nullptr;
    Engine::Prefab plainCell = [] { return Engine::World::Current()->CreateObject("Cell"); };

    void SetUp() override {
        container = &world.CreateObject("Container")->transform();
        // Cell positions are local: a moved and scaled container must not change them.
        container->SetLocalPosition(glm::vec3(3.0f, 1.0f, -2.0f));
        container->SetLocalScale(glm::vec3(2.0f));
    }

    Engine::Transform* Child(const std::string& name) const { return container->Find(name); }
};

TEST_F(GridGeometryTest, Origins) {
    struct Case {
        bool hex;
        int gridX, gridZ;
        float cellSize;
        glm::vec3 expected;
    };
    // A hex origin takes half the count in whole numbers, then scales it: 4 cells of size 0.5 give
    // 2 * 0.5 = 1, and 7 rows give 3 * 0.5 = 1.5 rows. A word-area origin keeps the half for an
    // odd count (3 slots of size 2: 1.5 * 2 = 3) and drops half a cell for an even one (6 slots of
    // size 1: 3 - 0.5 = 2.5).
    const Case cases[] = {
        {true, 5, 4, 1.0f, {2.0f, 0.0f, 2.0f * kRow}},
        {true, 3, 3, 2.0f, {2.0f, 0.0f, 2.0f * kRow}},
        {true, 4, 7, 0.5f, {1.0f, 0.0f, 1.5f * kRow}},
        {true, 1, 1, 1.0f, {0.0f, 0.0f, 0.0f}},
        {true, 0, 0, 1.0f, {0.0f, 0.0f, 0.0f}},
        // Word area: gridX does not enter; an odd count is not centred.
        {false, 1, 7, 1.0f, {0.0f, 0.0f, 3.5f}},
        {false, 4, 7, 1.0f, {0.0f, 0.0f, 3.5f}},
        {false, 1, 6, 1.0f, {0.0f, 0.0f, 2.5f}},
        {false, 2, 3, 2.0f, {0.0f, 0.0f, 3.0f}},
        {false, 1, 1, 1.0f, {0.0f, 0.0f, 0.5f}},
    };
    for (const Case& c : cases) {
        glm::vec3 origin = c.hex ? Extensions::CalculateHexGridOrigin(c.gridX, c.gridZ, c.cellSize)
                                 : Extensions::CalculateGridOrigin(c.gridX, c.gridZ, c.cellSize);
        EXPECT_TRUE(Near(origin, c.expected))
            << (c.hex ? "hex " : "word ") << c.gridX << "x" << c.gridZ << " c=" << c.cellSize;
    }
}

TEST_F(GridGeometryTest, HexCellsShiftOddRowsHalfACellAndLieUnderTheContainer) {
    HexGrid(5, 4, 1.0f, plainCell, Extensions::CalculateHexGridOrigin(5, 4, 1.0f), container)
        .Build();
    ASSERT_EQ(container->childCount(), 20);
    struct Case {
        const char* name;
        glm::vec3 local;
    };
    // For cell 4_3, x is 4 plus 0.5 for the odd row less the origin's 2, which is 2.5; z is three
    // rows less two, one row.
    for (Case c : {Case{"GridElement_0_0", {-2.0f, 0.0f, -2.0f * kRow}},
                   Case{"GridElement_0_1", {-1.5f, 0.0f, -kRow}},
                   Case{"GridElement_2_2", {0.0f, 0.0f, 0.0f}},
                   Case{"GridElement_4_3", {2.5f, 0.0f, kRow}}}) {
        Engine::Transform* cell = Child(c.name);
        ASSERT_NE(cell, nullptr) << c.name;
        EXPECT_TRUE(Near(cell->localPosition(), c.local)) << c.name;
    }
    // The world position does follow the container: its x is 3 + 2 * 2.5 = 8.
    Engine::Transform* cell = Child("GridElement_4_3");
    EXPECT_TRUE(Near(cell->position(), container->TransformPoint({2.5f, 0.0f, kRow})));
}

TEST_F(GridGeometryTest, ThreeByThreeWithCellSizeTwoCentresTheMiddleCell) {
    HexGrid(3, 3, 2.0f, plainCell, Extensions::CalculateHexGridOrigin(3, 3, 2.0f), container)
        .Build();
    // The middle cell is centred in z only. It lies in an odd row, so its x is 2 + 1 - 2 = 1, half
    // a cell to the side.
    EXPECT_TRUE(Near(Child("GridElement_1_1")->localPosition(), {1.0f, 0.0f, 0.0f}));
    EXPECT_TRUE(Near(Child("GridElement_0_0")->localPosition(), {-2.0f, 0.0f, -2.0f * kRow}));
}

TEST_F(GridGeometryTest, WordSlotsLieAlongZFromTheOrigin) {
    struct Case {
        int slots;
        std::vector<float> z;
    };
    // Seven slots reach from -3.5 to 2.5, half a cell off centre; six lie evenly about zero.
    const Case cases[] = {
        {7, {-3.5f, -2.5f, -1.5f, -0.5f, 0.5f, 1.5f, 2.5f}},
        {6, {-2.5f, -1.5f, -0.5f, 0.5f, 1.5f, 2.5f}},
    };
    for (const Case& c : cases) {
        // Each case gets an area of its own, so the slots of one count never mix with those of the
        // other.
        Engine::Transform* area = &world.CreateObject("WordArea")->transform();
        const std::vector<Engine::SceneObject*> slots =
            WordGrid(1, c.slots, 1.0f, plainCell, Extensions::CalculateGridOrigin(1, c.slots, 1.0f),
                     area)
                .Build();
        ASSERT_EQ(slots.size(), c.z.size()) << c.slots;
        for (std::size_t i = 0; i < slots.size(); ++i) {
            EXPECT_TRUE(Near(slots[i]->transform().localPosition(), {0.0f, 0.0f, c.z[i]}))
                << c.slots << " slots, slot " << i;
        }
    }
}

TEST_F(GridGeometryTest, CellsComeInXMajorOrderAndAreNamedByTheirLoopCoordinates) {
    // Two rows of three slots: the cells (1, z) follow the cells (0, z).
    WordGrid grid(2, 3, 1.0f, plainCell, Extensions::CalculateGridOrigin(2, 3, 1.0f), container);
    EXPECT_EQ(container->childCount(), 0) << "making the grid creates no cell";
    const std::vector<Engine::SceneObject*> cells = grid.Build();
    ASSERT_EQ(cells.size(), 6u);
    const char* names[] = {"GridElement_0_0", "GridElement_0_1", "GridElement_0_2",
                           "GridElement_1_0", "GridElement_1_1", "GridElement_1_2"};
    for (std::size_t i = 0; i < 6; ++i) {
        EXPECT_EQ(cells[i]->name, names[i]);
        EXPECT_EQ(cells[i]->transform().parent(), container);
        // Undoes the x-major order: cell 4 is x = 4 / 3 = 1 and z = 4 % 3 = 1, and less the
        // origin's 1.5 its local z is -0.5.
        float x = static_cast<float>(i / 3);
        float z = static_cast<float>(i % 3) - 1.5f;
        EXPECT_TRUE(Near(cells[i]->transform().localPosition(), {x, 0.0f, z})) << names[i];
        EXPECT_EQ(grid.GridElements[i / 3][i % 3], cells[i]) << names[i];
    }

    // Names carry the coordinates in decimal, however many digits.
    HexGrid(11, 1, 1.0f, plainCell, glm::vec3(0.0f), container).Build();
    // The eleven new cells follow the six already in the container, so the last child is the one
    // with x = 10.
    EXPECT_EQ(container->GetChild(container->childCount() - 1)->name(), "GridElement_10_0");
}

TEST_F(GridGeometryTest, ASizeOfZeroOnEitherAxisCreatesNoCell) {
    // Counts the returned cells as well as the container's children, so a cell made under another
    // parent would show up too.
    std::size_t made = 0;
    for (auto [x, z] : {std::pair{0, 3}, std::pair{3, 0}, std::pair{0, 0}}) {
        made += HexGrid(x, z, 1.0f, plainCell, glm::vec3(0.0f), container).Build().size();
        made += WordGrid(x, z, 1.0f, plainCell, glm::vec3(0.0f), container).Build().size();
    }
    EXPECT_EQ(container->childCount(), 0);
    EXPECT_EQ(made, 0u);
}

}  // namespace
}  // namespace Zephyrtiles::Testing
