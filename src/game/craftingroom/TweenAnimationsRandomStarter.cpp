#include "game/craftingroom/TweenAnimationsRandomStarter.h"

#include <functional>
#include <string>

#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "game/craftingroom/TweenAnimation.h"

namespace gb::craftingroom {

void TweenAnimationsRandomStarter::Awake() {
    // A generator of its own, so that decoration never shifts the game's seeded sequence (a seeded
    // battle plays the same whatever the room showed before it); seeded by the object and the
    // frame, so that each object and each visit differ, and a run stays repeatable.
    const auto frame = static_cast<std::uint64_t>(gameObject().world().clock().frameCount());
    engine::core::RandomGenerator random(std::hash<std::string>{}(gameObject().name()) ^ (frame << 32));
    for (auto& animation : animations) {
        if (!animation) continue;
        animation->delay = random.Range(0.f, kMaxDelay);
        animation->duration *= random.Range(1 - randomDelta, 1 + randomDelta);
        animation->autoPlay = false;
    }
}

void TweenAnimationsRandomStarter::Start() {
    for (auto& animation : animations)
        if (animation) animation->Play();
}

}  // namespace gb::craftingroom
