/*
 * Works out which part of an image its fill leaves visible and whether a point touches its shape.
 * Linear fills shrink the rectangle, while radial ones keep it and are cut by an arc. Hit testing
 * ignores the fill, so the empty part still takes hits.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>

namespace gb::engine::ui {

float Image::EffectiveFill() const {
    if (imageType == ImageType::Simple) return 1;
    if (!(fillAmount > 0)) return 0;  // NaN too
    return std::min(fillAmount, 1.0f);
}

core::Rect Image::FilledRect(const core::Rect& rect) const {
    if (imageType != ImageType::Filled || fillMethod == FillMethod::Radial360) return rect;
    float fill = EffectiveFill();
    core::Rect out = rect;
    if (fillMethod == FillMethod::Horizontal) {
        out.width = rect.width * fill;
        // Keeps the far edge fixed: x 10, width 100 and fill 0.25 give x 85, width 25.
        if (fillOrigin == 1) out.x = rect.x + rect.width - out.width;
    } else {
        out.height = rect.height * fill;
        if (fillOrigin == 1) out.y = rect.y + rect.height - out.height;
    }
    return out;
}

Image::Arc Image::RadialArc() const {
    static constexpr float kOriginDegrees[] = {-90, 0, 90, 180};  // bottom, right, top, left
    float start = kOriginDegrees[std::clamp(fillOrigin, 0, 3)];
    float sweep = 360 * EffectiveFill();
    // Angles grow counterclockwise from the right, so a clockwise sweep is negative.
    return {start, fillClockwise ? -sweep : sweep};
}

float Image::EffectiveCornerRadius(glm::vec2 size) const {
    // At most half the shorter side: 80 on 100x60 becomes 30.
    return std::clamp(cornerRadius, 0.0f, std::min(size.x, size.y) * 0.5f);
}

bool Image::HitsLocal(glm::vec2 local, glm::vec2 size, glm::vec2 pivot) const {
    // Moves the origin from pivot to centre.
    glm::vec2 fromCentre = local + pivot * size - size * 0.5f;
    glm::vec2 half = size * 0.5f;
    if (shape == ImageShape::Circle) {
        if (half.x <= 0 || half.y <= 0) return false;
        glm::vec2 n = fromCentre / half;
        return n.x * n.x + n.y * n.y <= 1;
    }
    if (shape == ImageShape::RoundedRectangle) {
        float r = EffectiveCornerRadius(size);
        glm::vec2 inner = half - glm::vec2(r);
        // Zero on an axis within the inner box, so only corners are rounded off.
        glm::vec2 outside = glm::max(glm::abs(fromCentre) - inner, glm::vec2(0));
        return outside.x * outside.x + outside.y * outside.y <= r * r;
    }
    return true;
}

}  // namespace gb::engine::ui
