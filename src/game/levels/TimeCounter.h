#pragma once
#include "engine/di/Interfaces.h"
#include "game/levels/ITimeCounter.h"

namespace gb::engine::app {
class Engine;
}

namespace gb::engine::di {
class Container;
class Injector;
}  // namespace gb::engine::di

namespace gb::levels {

// A stopwatch of unscaled time. It joins the ticks of the container that made it and leaves them
// when it is destroyed, so every live counter advances once per frame.
class TimeCounter : public ITimeCounter, public engine::di::ITickable {
public:
    TimeCounter() = default;
    TimeCounter(const TimeCounter&) = delete;
    TimeCounter& operator=(const TimeCounter&) = delete;
    ~TimeCounter() override;

    void Inject(engine::di::Injector& in);

    float Time() const override { return time_; }
    bool IsPaused() const override { return isPaused_; }
    void Init() override;
    void Pause() override { isPaused_ = true; }
    void Resume() override { isPaused_ = false; }

    void Tick() override;

private:
    engine::di::Container* container_ = nullptr;
    engine::app::Engine* engine_ = nullptr;
    float time_ = 0;
    bool isPaused_ = false;
};

}  // namespace gb::levels
