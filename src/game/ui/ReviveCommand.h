#pragma once
#include "game/core/LockableCommand.h"

namespace gb::levels {
class ILevelProvider;
class ITimeCounterController;
}  // namespace gb::levels

namespace gb::ui {

class UiBuilder;

// The revive offer before a level fails: outside tutorials it holds the fail back while the
// revive window is open. A refusal lets the run go on to fail the level; a revive resumes the
// play time and ends the run, so the level is not failed.
class ReviveCommand : public core::LockableCommand {
public:
    void Inject(engine::di::Injector& in) override;

protected:
    void Execute() override;

private:
    levels::ILevelProvider* levelProvider_ = nullptr;
    UiBuilder* uiBuilder_ = nullptr;
    levels::ITimeCounterController* timeCounters_ = nullptr;
};

}  // namespace gb::ui
