/*
 * Compares the grid's neighbour search with a plain search over all positions. Each case scatters
 * random positions, builds a grid over them and asks for the neighbours of every position in turn;
 * the two lists of indices must be equal. The cases vary crowding, cell size and radius. A
 * separate test checks that building the grid again drops what it held before.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

#include "game/minions/NeighbourGrid.h"

namespace gb::minions::test {
namespace {

// Every position within the radius, found by looking at all of them.
std::vector<std::size_t> Within(const std::vector<glm::vec2>& positions, glm::vec2 p, float radius) {
    // The indices come out in rising order and the edge of the radius counts as inside, so the
    // grid's result is sorted and filtered the same way before comparing.
    std::vector<std::size_t> found;
    for (std::size_t i = 0; i < positions.size(); ++i) {
        const glm::vec2 d = positions[i] - p;
        if (d.x * d.x + d.y * d.y <= radius * radius) found.push_back(i);
    }
    return found;
}

struct GridCase {
    int count;
    float spread;  // positions lie in [-spread, spread] on both axes
    float cellSize;
    float radius;
};

class NeighbourGridTest : public ::testing::TestWithParam<GridCase> {};

TEST_P(NeighbourGridTest, FindsExactlyThePositionsWithinTheRadiusAsAFullSearchDoes) {
    const GridCase& c = GetParam();
    // The fixed seed gives the same positions in each run.
    std::mt19937 random(7);
    std::uniform_real_distribution<float> coordinate(-c.spread, c.spread);
    std::vector<glm::vec2> positions;
    for (int i = 0; i < c.count; ++i) positions.push_back({coordinate(random), coordinate(random)});
    positions.push_back(positions.front());  // two on one spot

    NeighbourGrid grid;
    grid.Build(positions, c.cellSize);
    for (std::size_t i = 0; i < positions.size(); ++i) {
        const glm::vec2 p = positions[i];
        std::vector<std::size_t> found;
        grid.ForEachNear(p, c.radius, [&](glm::vec2 q, float distanceSqr) {
            // The grid may also offer positions beyond the radius, as it works by cells, so the
            // caller has to filter by the squared distance.
            if (distanceSqr > c.radius * c.radius) return;
            // The grid reports a position and not its index. The first equal position not yet
            // found is taken, so the two on one spot give two indices; without the break, one
            // report would claim both.
            for (std::size_t j = 0; j < positions.size(); ++j)
                if (positions[j] == q && std::find(found.begin(), found.end(), j) == found.end()) {
                    found.push_back(j);
                    break;
                }
        });
        std::sort(found.begin(), found.end());
        EXPECT_EQ(found, Within(positions, p, c.radius)) << "around position " << i;
    }
}

// In the last case a radius of 2.5 over cells of 1 reaches past the directly neighbouring cells,
// so looking only one cell around would miss positions.
INSTANTIATE_TEST_SUITE_P(Swarms, NeighbourGridTest,
                         ::testing::Values(GridCase{5, 3, 2.5f, 2.5f},     // a car's swarm
                                           GridCase{100, 20, 1.0f, 1.0f},  // many, sparse
                                           GridCase{100, 2, 1.0f, 0.75f},  // many, crowded
                                           GridCase{50, 10, 0.1f, 0.2f},   // cells below the smallest size
                                           GridCase{30, 5, 1.0f, 2.5f}));  // radius wider than a cell

TEST(NeighbourGridRebuildTest, ARebuildForgetsThePreviousPositions) {
    NeighbourGrid grid;
    std::vector<glm::vec2> first{{0, 0}, {0.5f, 0}};
    grid.Build(first, 1);
    std::vector<glm::vec2> second{{10, 10}};
    grid.Build(second, 1);
    // The counter runs through both searches: zero near the old positions, then one near the new
    // one.
    int seen = 0;
    grid.ForEachNear({0, 0}, 1, [&](glm::vec2, float) { ++seen; });
    EXPECT_EQ(seen, 0);
    grid.ForEachNear({10, 10}, 1, [&](glm::vec2, float) { ++seen; });
    EXPECT_EQ(seen, 1);
}

}  // namespace
}  // namespace gb::minions::test
