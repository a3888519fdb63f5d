#pragma once
#include <glm/vec2.hpp>

namespace gb::engine::ui {

// How a canvas maps its reference resolution onto the real screen: one scale factor that blends,
// in log space, the width ratio (match 0) and the height ratio (match 1), so a layout made for
// 1080x1920 keeps its proportions on any portrait screen.
struct CanvasScaler {
    glm::vec2 referenceResolution{1080, 1920};
    float matchWidthOrHeight = 0.5f;

    // Screen pixels per canvas unit; 1 for a degenerate screen or reference.
    float ScaleFactor(glm::vec2 screenSize) const;

    template <class V>
    static void Reflect(V& v) {
        v("referenceResolution", &CanvasScaler::referenceResolution);
        v("matchWidthOrHeight", &CanvasScaler::matchWidthOrHeight);
    }
};

}  // namespace gb::engine::ui
