#pragma once
#include <glm/vec3.hpp>

#include "engine/scene/Behaviour.h"
#include "game/tools/WeightedMap.h"

namespace gb::bots {

class BotMoveBehaviour;

// Picks one of the bot's movement behaviours at random by weight, lets it run for
// updateTime seconds, then picks again (possibly the same one), for the bot's life.
// The behaviours are those below the controller when the bot starts.
class BotMoveBehaviourController : public engine::scene::Behaviour {
public:
    float updateTime = 10;  // seconds per pick

    template <class V>
    static void Reflect(V& v) {
        v("updateTime", &BotMoveBehaviourController::updateTime);
    }

    BotMoveBehaviourController();

    // Where the running behaviour heads; the bot's own position while there is none.
    glm::vec3 TargetPosition() const;
    BotMoveBehaviour* currentBehaviour() const { return current_; }
    const tools::WeightedMap<BotMoveBehaviour*>& moveBehaviours() const { return moveBehaviours_; }

    void Start() override;

private:
    void Pick();
    engine::scene::Routine RepickEvery();

    tools::WeightedMap<BotMoveBehaviour*> moveBehaviours_;
    BotMoveBehaviour* current_ = nullptr;
};

}  // namespace gb::bots
