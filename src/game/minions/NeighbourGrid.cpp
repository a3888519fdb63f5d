#include "game/minions/NeighbourGrid.h"

#include <algorithm>
#include <cmath>

namespace gb::minions {

namespace {

// Smaller cells would only multiply the cells a query visits.
constexpr float kSmallestCell = 0.25f;

}  // namespace

int NeighbourGrid::Coordinate(float v) const {
    return static_cast<int>(std::floor(v / cellSize_));
}

void NeighbourGrid::Build(std::span<const glm::vec2> positions, float cellSize) {
    positions_ = positions;
    cellSize_ = std::max(cellSize, kSmallestCell);
    entries_.clear();
    for (std::uint32_t i = 0; i < positions.size(); ++i)
        entries_.push_back({CellOf(Coordinate(positions[i].x), Coordinate(positions[i].y)), i});
    // Within a cell in the swarm's order, so that a step does not depend on how the sort goes.
    std::sort(entries_.begin(), entries_.end(),
              [](const Entry& a, const Entry& b) { return a.cell != b.cell ? a.cell < b.cell : a.index < b.index; });
}

std::span<const NeighbourGrid::Entry> NeighbourGrid::Cell(std::int64_t cell) const {
    auto first = std::lower_bound(entries_.begin(), entries_.end(), cell,
                                  [](const Entry& entry, std::int64_t key) { return entry.cell < key; });
    auto last = first;
    while (last != entries_.end() && last->cell == cell) ++last;
    return {first, last};
}

}  // namespace gb::minions
