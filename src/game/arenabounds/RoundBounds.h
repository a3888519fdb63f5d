#pragma once
#include "game/tools/InjectableView.h"

namespace gb::engine::physics {
class Rigidbody;
}
namespace gb::spawning {
class ICharacterViewsProvider;
}

namespace gb::arena {

class CreaturesToHoldInBounds;

// The round edge of the arena. Every physics step it puts back on the edge every held
// creature and every living car that got farther than `radius` from the world origin,
// along the same direction; nothing within the radius is touched.
class RoundBounds : public tools::InjectableView<RoundBounds> {
public:
    float radius = 10;

    template <class V>
    static void Reflect(V& v) {
        v("radius", &RoundBounds::radius);
    }

    void Inject(engine::di::Injector& in) override;
    void Start() override;
    void FixedUpdate() override;

private:
    void Hold(engine::physics::Rigidbody& body) const;

    spawning::ICharacterViewsProvider* characterViews_ = nullptr;
    CreaturesToHoldInBounds* creatures_ = nullptr;
};

}  // namespace gb::arena
