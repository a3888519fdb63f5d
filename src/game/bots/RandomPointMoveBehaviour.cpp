#include "game/bots/RandomPointMoveBehaviour.h"

#include <cmath>
#include <numbers>

#include "engine/core/Random.h"
#include "engine/di/Container.h"
#include "game/arena/ILevelViewProvider.h"
#include "game/arena/LevelView.h"

namespace gb::bots {

void RandomPointMoveBehaviour::Inject(engine::di::Injector& in) {
    BotMoveBehaviour::Inject(in);
    in(levelViewProvider_);
}

void RandomPointMoveBehaviour::CalculateTargetPosition() {
    arena::LevelView* level = levelViewProvider_->Level();
    if (!level) return;  // no arena: keep the last point
    using engine::core::Random;
    // The square root spreads the points evenly over the disc's area.
    float distance = level->LevelRadius * std::sqrt(Random::Value());
    float angle = Random::Range(0.f, 2 * std::numbers::pi_v<float>);
    targetPosition_ = {distance * std::sin(angle), 0, distance * std::cos(angle)};
}

}  // namespace gb::bots
