#pragma once
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "game/bots/BotMoveBehaviour.h"

namespace gb::bots {

// Follows a chosen object: while active it chooses its Target every updateTargetTime
// seconds and heads for where the target stands.
class BotMoveTargetBehaviour : public BotMoveBehaviour {
public:
    float updateTargetTime = 0.1f;  // seconds

    template <class V>
    static void Reflect(V& v) {
        BotMoveBehaviour::Reflect(v);
        v("updateTargetTime", &BotMoveTargetBehaviour::updateTargetTime);
    }

    // The object followed, or nullptr before the first choice (or once it is gone).
    engine::scene::GameObject* Target() const { return target_.get(); }

    void Activate() override;
    void Disable() override;

protected:
    virtual void SetTarget() = 0;
    void CalculateTargetPosition() override;
    // Follows `car`, or the bot itself (standing still on its heading) when null.
    void Follow(cars::CharacterView* car);

private:
    engine::scene::Routine UpdateTarget();

    engine::scene::Ref<engine::scene::GameObject> target_;
    engine::scene::RoutineHandle targetRoutine_;
};

}  // namespace gb::bots
