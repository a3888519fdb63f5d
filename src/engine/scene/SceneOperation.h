#pragma once
#include <string>

namespace gb::engine::scene {

// Progress of an additive scene load or unload; finishes in a later frame.
struct SceneOperation {
    std::string sceneName;
    bool isDone = false;
    bool failed = false;
    bool IsCompleted() const { return isDone; }
};

}  // namespace gb::engine::scene
