#pragma once
#include "engine/async/Task.h"

namespace gb::engine::di {
class Injector;
}

namespace gb::core {

// One step of a signal's command list. The sequencer runs a command through Run()
// and waits for the returned task before it creates the next one.
class ICommand {
public:
    virtual ~ICommand() = default;
    virtual bool IsCanceled() const = 0;
    virtual engine::async::Task<void> Run() = 0;
    virtual void Inject(engine::di::Injector&) {}
};

}  // namespace gb::core
