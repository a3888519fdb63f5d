#pragma once
#include "engine/scene/Behaviour.h"

namespace gb::arena {

// The arena's round wall: on waking it stands `segments` static boxes around its object, on
// the object's layer, their inner faces the sides of a regular polygon whose corners lie
// `radius` from the centre (the first at angle 0, on +Z), `height` tall around the object's
// height. Each box is `thickness` deep behind its face and long enough to meet its
// neighbours behind their faces, so the inside is closed without seams or ledges. A car
// against it meets one or two boxes, which Bullet handles far more cheaply than a triangle
// mesh; cars held inside by the round bounds never reach deep enough to be pushed outward.
//   { "type": "RoundWall", "radius": 12, "height": 20, "segments": 24, "thickness": 4 }
class RoundWall : public engine::scene::Behaviour {
public:
    float radius = 10;
    float height = 20;
    int segments = 24;
    float thickness = 4;

    template <class V>
    static void Reflect(V& v) {
        v("radius", &RoundWall::radius);
        v("height", &RoundWall::height);
        v("segments", &RoundWall::segments);
        v("thickness", &RoundWall::thickness);
    }

    void Awake() override;

    static constexpr int kMinSegments = 3;
};

}  // namespace gb::arena
