#pragma once
#include <vector>

#include "engine/scene/Ref.h"
#include "game/attacks/ColliderLocator.h"
#include "game/tools/Event.h"
#include "game/tools/TriggerSource.h"

namespace gb::attacks {

// Reports what is inside a trigger volume: the colliders with a rigid body that entered
// `source` and have not left it. While disabled it watches nothing and forgets them all,
// so after being enabled again it knows only what enters from then on.
class TriggerColliderLocator : public ColliderLocator {
public:
    engine::scene::Ref<tools::TriggerSource> source;

    template <class V>
    static void Reflect(V& v) {
        v("source", &TriggerColliderLocator::source);
    }

    void OnEnable() override;
    void OnDisable() override;

protected:
    std::span<engine::physics::Collider* const> GetColliders() override;

private:
    void Enter(engine::physics::Collider& other);
    void Exit(engine::physics::Collider& other);

    // Weak, so a collider destroyed inside the volume simply drops out.
    std::vector<engine::scene::Ref<engine::physics::Collider>> inside_;
    std::vector<engine::physics::Collider*> found_;
    engine::scene::Ref<tools::TriggerSource> watched_;
    tools::Event<engine::physics::Collider&>::Token enterToken_ = 0;
    tools::Event<engine::physics::Collider&>::Token exitToken_ = 0;
};

}  // namespace gb::attacks
