#pragma once
#include <SDL.h>

#include <glm/vec2.hpp>
#include <optional>
#include <vector>

#include "engine/input/Pointer.h"

namespace gb::engine::app {

// Turns SDL mouse and touch events into the game's one pointer: the mouse, or the first
// finger of a touch (later fingers only change the finger count). Positions become
// drawable pixels with the origin at the bottom-left.
class SdlPointerInput {
public:
    // The window's size in screen coordinates and its drawable size in pixels.
    void SetSurface(glm::ivec2 windowSize, glm::ivec2 drawableSize);

    // The pointer event for an SDL event, if it is one the pointer cares about.
    std::optional<input::PointerEvent> Translate(const SDL_Event& event);

    // Fingers currently touching the screen.
    int touchCount() const { return static_cast<int>(fingers_.size()); }

private:
    struct Finger {
        SDL_FingerID id;
        glm::vec2 position;
    };
    glm::vec2 FromWindow(int x, int y) const;
    glm::vec2 FromTouch(float x, float y) const;
    std::optional<input::PointerEvent> TranslateFinger(const SDL_TouchFingerEvent& touch, Uint32 type);

    glm::vec2 windowSize_{540, 960};
    glm::vec2 drawableSize_{540, 960};
    std::vector<Finger> fingers_;
    std::optional<SDL_FingerID> primary_;
    bool mouseDown_ = false;
};

}  // namespace gb::engine::app
