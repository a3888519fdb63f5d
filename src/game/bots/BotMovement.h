#pragma once
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace gb::arena {
class ILevelViewProvider;
}
namespace gb::movement {
class CharacterMovement;
}

namespace gb::bots {

class BotMoveBehaviourController;

// Steers a bot toward the target point of its running behaviour. A target beyond the
// arena's rim is pulled onto the rim along the same direction from the centre.
class BotMovement : public engine::scene::Behaviour {
public:
    engine::scene::Ref<BotMoveBehaviourController> botMoveBehaviourController;
    engine::scene::Ref<movement::CharacterMovement> characterMovement;

    template <class V>
    static void Reflect(V& v) {
        v("botMoveBehaviourController", &BotMovement::botMoveBehaviourController);
        v("characterMovement", &BotMovement::characterMovement);
    }

    void Inject(engine::di::Injector& in) override;
    void Update() override;

private:
    arena::ILevelViewProvider* levelView_ = nullptr;
};

}  // namespace gb::bots
