#pragma once
#include <string>

#include "engine/core/AppInfo.h"
#include "engine/core/EnumNames.h"
#include "engine/ui/Graphic.h"

namespace gb::engine::ui {

enum class ImageShape { Rectangle, RoundedRectangle, Circle };
GB_ENUM_NAMES(ImageShape, Rectangle, RoundedRectangle, Circle)

enum class ImageType { Simple, Filled };
GB_ENUM_NAMES(ImageType, Simple, Filled)

enum class FillMethod { Horizontal, Vertical, Radial360 };
GB_ENUM_NAMES(FillMethod, Horizontal, Vertical, Radial360)

// A coloured rectangle, rounded rectangle or circle (an ellipse inscribed in the rectangle), or a
// sprite by name, optionally filled only in part. A filled image shows `fillAmount` (0..1) of
// itself: horizontally from the left (fillOrigin 0) or right (1), vertically from the bottom (0)
// or top (1), or radially as a pie swept from the bottom (0), right (1), top (2) or left (3).
class Image : public Graphic {
public:
    std::string sprite;  // resource name of a sprite; empty draws the shape in `color`
    ImageShape shape = ImageShape::Rectangle;
    float cornerRadius = 0;                   // canvas units, for RoundedRectangle
    ImageType imageType = ImageType::Simple;  // not `type`: templates name the component with it
    FillMethod fillMethod = FillMethod::Horizontal;
    int fillOrigin = 0;
    float fillAmount = 1;
    bool fillClockwise = true;

    // fillAmount limited to 0..1; 1 for a simple image.
    float EffectiveFill() const;
    // The visible part of a Horizontal or Vertical fill, as a sub-rectangle of `rect` (local
    // units); the whole rect for other images.
    core::Rect FilledRect(const core::Rect& rect) const;
    // The visible pie of a radial fill: where it starts, in counter-clockwise degrees from +X (the
    // origin's direction), and its signed sweep, negative when it runs clockwise.
    struct Arc {
        float startDegrees;
        float sweepDegrees;
    };
    Arc RadialArc() const;
    // The corner radius in use: limited to half the shorter side.
    float EffectiveCornerRadius(glm::vec2 size) const;

    bool HitsLocal(glm::vec2 local, glm::vec2 size, glm::vec2 pivot) const override;

    template <class V>
    static void Reflect(V& v) {
        Graphic::Reflect(v);
        v("sprite", &Image::sprite);
        v("shape", &Image::shape);
        v("cornerRadius", &Image::cornerRadius);
        v("imageType", &Image::imageType);
        v("fillMethod", &Image::fillMethod);
        v("fillOrigin", &Image::fillOrigin);
        v("fillAmount", &Image::fillAmount);
        v("fillClockwise", &Image::fillClockwise);
    }
};

}  // namespace gb::engine::ui
