#pragma once
#include "game/levels/IAttemptProvider.h"
#include "game/levels/LastAttemptSave.h"
#include "game/saves/SaveableComponent.h"

namespace gb::engine::di {
class SignalBus;
}

namespace gb::levels {

// Counts level starts, saved as the "LastAttemptSave" block: every start is one more attempt at
// the current level and one more started level; a win begins the attempts afresh.
class AttemptProvider : public saves::SaveableComponent<LastAttemptSave>, public IAttemptProvider {
public:
    using Interfaces = engine::di::Interfaces<IAttemptProvider, engine::di::IInitializable>;

    void Inject(engine::di::Injector& in);
    void Initialize() override;

    std::int32_t OverallStartedLevels() const override { return overallStartedLevels_; }
    std::int32_t CurrentAttempt() const override { return currentAttempt_; }

    LastAttemptSave Serialize() const override;
    void Deserialize(const LastAttemptSave& save, engine::serial::UtcDateTime lastSaveTime) override;

private:
    void OnLevelStarted();
    void OnLevelCompleted();

    engine::di::SignalBus* signalBus_ = nullptr;
    std::int32_t currentAttempt_ = 0;
    std::int32_t overallStartedLevels_ = 0;
};

}  // namespace gb::levels
