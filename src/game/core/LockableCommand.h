#pragma once
#include <exception>
#include <functional>

#include "engine/async/TaskCompletionSource.h"
#include "game/core/ICommand.h"

namespace gb::core {

// A command with a synchronous body. A body that calls Lock() keeps its run waiting
// until Unlock(), which may come frames later from a callback.
class LockableCommand : public ICommand {
public:
    bool IsCanceled() const override { return isCanceled_; }
    engine::async::Task<void> Run() final;

    void Lock() { isExecutionLocked_ = true; }
    // Releases the run; an early or second call is harmless.
    void Unlock() { release_.TrySetResult(); }
    void Cancel() { isCanceled_ = true; }
    // Unlock for callbacks that may outlive this command (a routine that finishes later). A run
    // whose container is torn down lets go of its command, so such callbacks must not hold `this`.
    std::function<void()> Unlocker() {
        return [release = release_]() mutable { release.TrySetResult(); };
    }
    // Releases a locked run with an error instead, so that work found to have failed fails the command.
    std::function<void(std::exception_ptr)> Failer() {
        return [release = release_](std::exception_ptr error) mutable { release.TrySetException(std::move(error)); };
    }

protected:
    virtual void Execute() = 0;

private:
    bool isCanceled_ = false;
    bool isExecutionLocked_ = false;
    engine::async::TaskCompletionSource<void> release_;
};

}  // namespace gb::core
