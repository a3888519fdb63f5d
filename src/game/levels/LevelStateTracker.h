#pragma once
#include <utility>

#include "engine/di/Interfaces.h"
#include "game/levels/ILevelStateProvider.h"
#include "game/tools/Event.h"

namespace gb::engine::di {
class Injector;
class SignalBus;
}  // namespace gb::engine::di

namespace gb::levels {

// The level state, taken from the level-flow signals as they fire. Transitions are not checked:
// whatever signal fires, its state is taken.
class LevelStateTracker : public ILevelStateProvider, public engine::di::IInitializable {
public:
    using Interfaces = engine::di::Interfaces<ILevelStateProvider, engine::di::IInitializable>;

    void Inject(engine::di::Injector& in);
    void Initialize() override;

    SubscriptionId SubscribeLevelStateChanged(Handler handler) override {
        return stateChanged_.Subscribe(std::move(handler));
    }
    // Leaving twice, or with an id never handed out, does nothing.
    void UnsubscribeLevelStateChanged(SubscriptionId id) override { stateChanged_.Unsubscribe(id); }
    LevelState CurrentState() const override { return currentState_; }
    LevelState PreviousState() const { return previousState_; }

private:
    template <class TSignal>
    void TakeStateOn(LevelState state);
    void SetState(LevelState state);

    engine::di::SignalBus* signalBus_ = nullptr;
    LevelState currentState_ = LevelState::None;
    LevelState previousState_ = LevelState::None;
    tools::Event<LevelState, LevelState> stateChanged_;
};

}  // namespace gb::levels
