/*
 * Remembers the held left button and the touching fingers between SDL events, and yields at most
 * one pointer event for each. Translate handles the mouse itself and passes finger events to
 * TranslateFinger. Both convert positions with the sizes last given to SetSurface, so a resize
 * needs a new call. Events must come in order, because a release is matched against the press
 * remembered before it.
 */
#include "engine/app/SdlPointerInput.h"

#include <algorithm>
#include <glm/common.hpp>

namespace gb::engine::app {
using input::PointerEvent;

void SdlPointerInput::SetSurface(glm::ivec2 windowSize, glm::ivec2 drawableSize) {
    // At least 1 per axis, since FromWindow divides by this size and a zero would give infinite or
    // NaN positions.
    windowSize_ = glm::max(glm::vec2(windowSize), glm::vec2(1));
    drawableSize_ = glm::max(glm::vec2(drawableSize), glm::vec2(1));
}

glm::vec2 SdlPointerInput::FromWindow(int x, int y) const {
    // With a 540x960 window and a 1080x1920 drawable the scale is 2, so (100, 200) becomes (200,
    // 1920 - 400) = (200, 1520).
    glm::vec2 scale = drawableSize_ / windowSize_;
    return {static_cast<float>(x) * scale.x, drawableSize_.y - static_cast<float>(y) * scale.y};
}

// SDL gives finger positions as fractions of the window, so only the drawable size matters: y =
// 0.25 of 1920 becomes 1440.
glm::vec2 SdlPointerInput::FromTouch(float x, float y) const {
    return {x * drawableSize_.x, (1.f - y) * drawableSize_.y};
}

std::optional<PointerEvent> SdlPointerInput::Translate(const SDL_Event& event) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            // Touches arrive twice, as fingers and as emulated mouse clicks; the fingers count.
            if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) return std::nullopt;
            bool down = event.type == SDL_MOUSEBUTTONDOWN;
            // Drops a release whose press was not recorded, and a repeated press, so mouse Down
            // and Up alternate.
            if (down == mouseDown_) return std::nullopt;
            mouseDown_ = down;
            return PointerEvent{down ? PointerEvent::Type::Down : PointerEvent::Type::Up,
                                FromWindow(event.button.x, event.button.y), down ? 1 : 0};
        }
        case SDL_MOUSEMOTION:
            if (event.motion.which == SDL_TOUCH_MOUSEID || !fingers_.empty()) return std::nullopt;
            return PointerEvent{PointerEvent::Type::Move, FromWindow(event.motion.x, event.motion.y),
                                mouseDown_ ? 1 : 0};
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            return TranslateFinger(event.tfinger, event.type);
        default:
            return std::nullopt;
    }
}

std::optional<PointerEvent> SdlPointerInput::TranslateFinger(const SDL_TouchFingerEvent& touch, Uint32 type) {
    glm::vec2 position = FromTouch(touch.x, touch.y);
    auto finger =
        std::find_if(fingers_.begin(), fingers_.end(), [&](const Finger& f) { return f.id == touch.fingerId; });
    auto primaryPosition = [&]() -> glm::vec2 {
        for (auto& f : fingers_)
            if (primary_ && f.id == *primary_) return f.position;
        return position;
    };

    if (type == SDL_FINGERDOWN) {
        if (finger != fingers_.end()) return std::nullopt;  // a repeated down for a finger already held
        fingers_.push_back({touch.fingerId, position});
        int count = touchCount();
        // The count already includes this finger, so 1 means no other is held.
        if (!primary_ && count == 1) {
            primary_ = touch.fingerId;
            return PointerEvent{PointerEvent::Type::Down, position, count};
        }
        // Another finger: the pointer stays where it is, only the count changes.
        return PointerEvent{PointerEvent::Type::Move, primaryPosition(), count};
    }
    if (finger == fingers_.end()) return std::nullopt;
    if (type == SDL_FINGERMOTION) {
        finger->position = position;
        if (primary_ && touch.fingerId == *primary_)
            return PointerEvent{PointerEvent::Type::Move, position, touchCount()};
        // Stored above, but a secondary finger does not move the pointer.
        return std::nullopt;
    }
    // Up.
    bool wasPrimary = primary_ && touch.fingerId == *primary_;
    glm::vec2 at = wasPrimary ? position : primaryPosition();
    fingers_.erase(finger);
    // Counted after the erase: lifting the primary of two fingers reports Up with 1.
    int count = touchCount();
    if (wasPrimary) {
        // Until every finger has lifted, no other finger takes over the pointer.
        primary_.reset();
        return PointerEvent{PointerEvent::Type::Up, at, count};
    }
    // The primary's Up was already sent, so leftover fingers lift silently.
    if (!primary_) return std::nullopt;
    return PointerEvent{PointerEvent::Type::Move, at, count};
}

}  // namespace gb::engine::app
