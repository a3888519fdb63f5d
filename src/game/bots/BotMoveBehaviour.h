#pragma once
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "game/spawning/CarList.h"

namespace gb::cars {
class CharacterView;
}
namespace gb::spawning {
class ICharacterViewsProvider;
}

namespace gb::bots {

// One way for a bot to choose where to drive. While active it recomputes its target
// point every updatePositionTime seconds. It sits on the bot's car or on a child at the
// car's origin, so its own position is the bot's.
class BotMoveBehaviour : public engine::scene::Behaviour {
public:
    float updatePositionTime = 0.1f;  // seconds
    int weight = 100;                 // chance of being picked, relative to the others

    template <class V>
    static void Reflect(V& v) {
        v("updatePositionTime", &BotMoveBehaviour::updatePositionTime);
        v("weight", &BotMoveBehaviour::weight);
    }

    const glm::vec3& TargetPosition() const { return targetPosition_; }

    virtual void Activate();
    virtual void Disable();

    void Inject(engine::di::Injector& in) override;

protected:
    virtual void CalculateTargetPosition() = 0;

    spawning::ICharacterViewsProvider& characterViews() const { return *characterViewsProvider_; }
    glm::vec3 BotPosition() const;
    // The alive cars other than the bot: those not standing on its ground position.
    spawning::CarList OtherAliveCars() const;
    static glm::vec2 Ground(const glm::vec3& position) { return {position.x, position.z}; }
    static bool SameGroundPosition(const glm::vec3& a, const glm::vec3& b);

    glm::vec3 targetPosition_{0};

private:
    engine::scene::Routine UpdatePosition();

    spawning::ICharacterViewsProvider* characterViewsProvider_ = nullptr;
    engine::scene::RoutineHandle positionRoutine_;
};

}  // namespace gb::bots
