#pragma once
#include <vector>

#include "engine/render/MeshRenderer.h"
#include "engine/scene/Ref.h"
#include "game/cars/CharacterAnimator.h"

namespace gb::cars {

// The turtle has no attack clip: its weapon fires the moment it attacks. Its treads are drawn by a
// scrolling texture, stopped while it stands or attacks and running at `wheelsSpeed` while it drives.
//   { "type": "TurtleCharacterAnimator", "meshRenderers": [ "Model/TreadLeft", "Model/TreadRight" ],
//     "wheelsSpeed": 0.3, "drive": { ... } }
class TurtleCharacterAnimator : public CharacterAnimator {
public:
    static constexpr const char* kTimeOffset = "_TimeOffset";

    std::vector<engine::scene::Ref<engine::render::MeshRenderer>> meshRenderers;
    float wheelsSpeed = 0.3f;

    template <class V>
    static void Reflect(V& v) {
        CharacterAnimator::Reflect(v);
        v("meshRenderers", &TurtleCharacterAnimator::meshRenderers);
        v("wheelsSpeed", &TurtleCharacterAnimator::wheelsSpeed);
    }

    void Start() override;
    void Move() override;
    // Stops the treads and invokes the attack's start list at once; always true.
    bool Attack() override;

private:
    void SetTreadSpeed(float speed);
};

}  // namespace gb::cars
