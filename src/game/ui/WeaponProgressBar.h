#pragma once
#include <string>

#include "engine/di/Interfaces.h"

namespace gb::engine::di {
class Injector;
class SignalBus;
}  // namespace gb::engine::di
namespace gb::levels {
class ILevelProvider;
class ILevelConfigProvider;
class ILevelWeaponProvider;
}  // namespace gb::levels

namespace gb::ui {

// The way to the next crystal, worked out again whenever a level starts or is being completed,
// so that the level-completed window shows the step the won level made.
class WeaponProgressBar : public engine::di::IInitializable {
public:
    using Interfaces = engine::di::Interfaces<engine::di::IInitializable>;

    void Inject(engine::di::Injector& in);
    void Initialize() override;
    void SetProgress();

    float CurrentProgress() const { return currentProgress_; }
    float PreviousProgress() const { return previousProgress_; }
    // The crystal approached; empty when there is none to show.
    const std::string& ProgressTargetId() const { return progressTargetId_; }

private:
    levels::ILevelProvider* levelProvider_ = nullptr;
    levels::ILevelWeaponProvider* levelWeaponProvider_ = nullptr;
    levels::ILevelConfigProvider* levelConfigProvider_ = nullptr;
    engine::di::SignalBus* signalBus_ = nullptr;
    float currentProgress_ = 0, previousProgress_ = 0;
    std::string progressTargetId_;
};

}  // namespace gb::ui
