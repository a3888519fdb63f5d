#pragma once

namespace gb::arena {

class LevelView;

// The level view of the arena being played, found once the arena is built.
class ILevelViewProvider {
public:
    virtual ~ILevelViewProvider() = default;
    // Finds the view on the current arena instance; throws InvalidOperationError without one.
    virtual void FindLevelView() = 0;
    // The view found last; nullptr before the first search and once its arena is gone.
    virtual LevelView* Level() const = 0;
};

}  // namespace gb::arena
