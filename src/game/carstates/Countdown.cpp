#include "game/carstates/Countdown.h"

#include "engine/app/Engine.h"

namespace gb::carstates {

namespace {
double Now() {
    return engine::app::Engine::Current().clock().time();
}
}  // namespace

void Countdown::Start(float seconds) {
    started_ = true;
    endTime_ = Now() + static_cast<double>(seconds);
}

bool Countdown::IsOver() const {
    return started_ && Now() >= endTime_;
}

}  // namespace gb::carstates
