#pragma once
#include <glm/glm.hpp>

#include "engine/camera/VcamExtension.h"
#include "engine/scene/Ref.h"

namespace gb::arena {
class ILevelViewProvider;
class LevelView;
}  // namespace gb::arena
namespace gb::engine::render {
class Camera;
}

namespace gb::cameras {

// Places the battle camera so that the whole round arena is in the picture on any portrait
// screen: it keeps the camera's own viewing angle (set on its object) and backs off along it
// until the arena's rim fits inside the margins (fractions of the screen). A followed car pulls
// the framed centre `followWeight` of the way toward itself along the view's direction on the
// floor, never across it: the arena keeps filling the width between the side margins and the rim
// still fits. Without an arena the camera keeps the pose it was given.
class ArenaFraming : public engine::camera::VcamExtension {
public:
    float sideMargin = 0.06f;
    float topMargin = 0.12f;
    float bottomMargin = 0.15f;
    float followWeight = 0.15f;
    float followDamping = 0.6f;  // seconds for the framed centre to catch up with the car
    float rimHeight = 1.2f;      // what must stay in view above the floor at the rim: a car's roof

    template <class V>
    static void Reflect(V& v) {
        v("sideMargin", &ArenaFraming::sideMargin);
        v("topMargin", &ArenaFraming::topMargin);
        v("bottomMargin", &ArenaFraming::bottomMargin);
        v("followWeight", &ArenaFraming::followWeight);
        v("followDamping", &ArenaFraming::followDamping);
        v("rimHeight", &ArenaFraming::rimHeight);
    }

    // The round area a camera has to show: its centre on the floor, its radius and how high above
    // the floor it reaches.
    struct Arena {
        glm::vec3 centre{0};
        float radius = 0;
        float height = 0;
    };
    // Screen room: the tangents of the half view angles across and up, and the margins.
    struct Frame {
        glm::vec2 halfTangents{1, 1};
        float side = 0, top = 0, bottom = 0;
    };
    // How far behind `lookPoint`, along `rotation`'s forward axis, the camera must stand for the
    // whole of `arena` to fit in `frame`.
    static float FitDistance(const Arena& arena, const glm::quat& rotation, const glm::vec3& lookPoint,
                             const Frame& frame);

    void Inject(engine::di::Injector& in) override;
    engine::camera::VcamStage Stage() const override { return engine::camera::VcamStage::Aim; }
    void Apply(const engine::camera::Vcam& vcam, engine::camera::CameraState& state, float deltaTime) override;

private:
    // The arena being played, measured once per arena: the farthest corner of its rim models, and
    // at least its floor radius.
    bool FindArena(Arena& out);

    arena::ILevelViewProvider* levelViews_ = nullptr;
    engine::scene::Ref<arena::LevelView> measured_;
    Arena arena_;
    glm::vec3 shift_{0};
    engine::scene::Ref<engine::render::Camera> lens_;
};

}  // namespace gb::cameras
