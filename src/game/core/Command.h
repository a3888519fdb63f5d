#pragma once
#include "game/core/ICommand.h"

namespace gb::core {

// A command whose body is itself a task: `Task<void> Execute() override`.
class Command : public ICommand {
public:
    bool IsCanceled() const override { return isCanceled_; }
    engine::async::Task<void> Run() final { return Execute(); }

protected:
    virtual engine::async::Task<void> Execute() = 0;
    // Ends the command's run after this command, with a warning naming the skipped ones.
    void Cancel() { isCanceled_ = true; }

private:
    bool isCanceled_ = false;
};

}  // namespace gb::core
