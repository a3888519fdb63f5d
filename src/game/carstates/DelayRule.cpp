/*
 * Sums frame times while updates run; enabling or disabling restarts the sum at 0.
 */
#include "game/carstates/DelayRule.h"

#include "engine/app/Engine.h"

namespace gb::carstates {

void DelayRule::Update() {
    timer_ += engine::app::Engine::Of(gameObject()).clock().deltaTime();
}

}  // namespace gb::carstates
