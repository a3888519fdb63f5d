#include "game/carstates/DelayRule.h"

#include "engine/app/Engine.h"

namespace gb::carstates {

void DelayRule::Update() {
    timer_ += engine::app::Engine::Current().clock().deltaTime();
}

}  // namespace gb::carstates
