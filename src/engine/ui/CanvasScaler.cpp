/*
 * Computes the canvas scale as a weighted geometric mean of the screen-to-reference ratios.
 */
#include "engine/ui/CanvasScaler.h"

#include <algorithm>
#include <cmath>

namespace gb::engine::ui {

float CanvasScaler::ScaleFactor(glm::vec2 screenSize) const {
    // A zero or negative ratio has no finite logarithm.
    if (screenSize.x <= 0 || screenSize.y <= 0 || referenceResolution.x <= 0 || referenceResolution.y <= 0) return 1;
    float match = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
    float logWidth = std::log2(screenSize.x / referenceResolution.x);
    float logHeight = std::log2(screenSize.y / referenceResolution.y);
    // Ratios 2 and 1 at match 0.5 blend to 2^0.5, about 1.41.
    return std::exp2(logWidth + (logHeight - logWidth) * match);
}

}  // namespace gb::engine::ui
