#pragma once
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/render/MeshRenderer.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace gb::combat {
struct Hit;
}

namespace gb::cars {

// A hidden physics copy of one piece of a car, kept on an inactive object below that piece
// (with its own renderer, rigid body and box collider). When it falls off it takes the
// piece's place, leaves the car as a body of its own, and after `delay` seconds shrinks to
// nothing over `time` seconds and is destroyed.
class CharacterPart : public engine::scene::Behaviour {
public:
    float angularVelocity = 540;                                // degrees per second of the random spin it leaves with
    float force = 1;                                            // velocity change along the hit's direction
    float time = 1;                                             // seconds of shrinking
    float delay = 0.5f;                                         // seconds on the floor before shrinking
    engine::scene::Ref<engine::render::MeshRenderer> realPart;  // the piece's renderer; the parent's when not set
    glm::vec2 center{0};  // the piece's ground offset from the parts controller, in the car's frame

    template <class V>
    static void Reflect(V& v) {
        v("angularVelocity", &CharacterPart::angularVelocity);
        v("force", &CharacterPart::force);
        v("time", &CharacterPart::time);
        v("delay", &CharacterPart::delay);
        v("realPart", &CharacterPart::realPart);
        v("center", &CharacterPart::center);
    }

    // Makes the copy look like the real piece, fits its collider to the mesh, measures
    // `center` from the controller's object and hides the copy.
    void Prepare(const engine::scene::Transform& controller);
    // Shows the copy in the piece's place, hides the piece and lets the copy fly: the hit's
    // direction times `force` as a velocity change at the hit point, and a random spin.
    void FallOff(const combat::Hit& hit);
    bool HasFallen() const { return fallen_; }

    void Update() override;

private:
    bool fallen_ = false;
    float elapsed_ = 0;
    glm::vec3 fullScale_{1};
};

}  // namespace gb::cars
