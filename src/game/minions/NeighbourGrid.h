#pragma once
#include <cstdint>
#include <glm/vec2.hpp>
#include <span>
#include <vector>

namespace gb::minions {

// The swarm's positions on the ground bucketed in square cells, so that finding the neighbours
// of one agent looks at the few cells around it instead of the whole swarm. Rebuilt every
// physics step; once its buffer has grown, building allocates nothing.
class NeighbourGrid {
public:
    // `cellSize` is best the largest radius asked about; sizes below a minimum are raised to it.
    void Build(std::span<const glm::vec2> positions, float cellSize);

    // Calls visit(position, squaredDistance) for every position in the cells that a circle of
    // `radius` around `p` touches: all those within the radius and a few beyond, which the
    // caller sorts out by the squared distance.
    template <class F>
    void ForEachNear(glm::vec2 p, float radius, F&& visit) const;

    std::span<const glm::vec2> positions() const { return positions_; }

private:
    struct Entry {
        std::int64_t cell;
        std::uint32_t index;
    };
    std::int64_t CellOf(int x, int z) const {
        return (static_cast<std::int64_t>(x) << 32) ^ static_cast<std::uint32_t>(z);
    }
    int Coordinate(float v) const;
    // The entries of one cell, as a range of entries_.
    std::span<const Entry> Cell(std::int64_t cell) const;

    std::span<const glm::vec2> positions_;
    std::vector<Entry> entries_;  // sorted by cell
    float cellSize_ = 1;
};

template <class F>
void NeighbourGrid::ForEachNear(glm::vec2 p, float radius, F&& visit) const {
    const int x0 = Coordinate(p.x - radius), x1 = Coordinate(p.x + radius);
    const int z0 = Coordinate(p.y - radius), z1 = Coordinate(p.y + radius);
    for (int x = x0; x <= x1; ++x)
        for (int z = z0; z <= z1; ++z)
            for (const Entry& entry : Cell(CellOf(x, z))) {
                const glm::vec2 q = positions_[entry.index];
                const glm::vec2 d = q - p;
                visit(q, d.x * d.x + d.y * d.y);
            }
}

}  // namespace gb::minions
