/*
 * Collects command factories in one shared list and binds a single wrapper that runs the list when
 * TSignal fires. The wrapper shares the list, so commands chained after the first To still reach
 * it.
 */
#pragma once
#include <memory>
#include <vector>

#include "engine/di/Container.h"
#include "engine/di/SignalBus.h"
#include "game/core/CommandType.h"
#include "game/core/SignalCommandWrapper.h"

namespace gb::core {

template <class T>
CommandType CommandTypeOf() {
    return CommandType{TypeName<T>(), [](engine::di::Container& c, engine::di::Args& args) -> std::shared_ptr<ICommand> {
                           // Checked before construction, so one null value among the arguments
                           // stops the command from being created.
                           if (args.HasNull())
                               throw ArgumentError("A value of the fired signal is null and cannot be given to " +
                                                   TypeName<T>());
                           return c.Instantiate<T>(&args);
                       }};
}

// Builds a signal's command list: `BindSignalToCommand<S>(c).To<A>().To<B>()` runs A,
// then B, on every firing of S. The list has one wrapper, created when the container
// starts and disposed with it; a signal with no command gets none.
template <class TSignal>
class BindSignalCommandToBinder {
public:
    explicit BindSignalCommandToBinder(engine::di::Container& container)
        : container_(container), commands_(std::make_shared<std::vector<CommandType>>()) {}

    template <class TCommand>
    BindSignalCommandToBinder& To() {
        commands_->push_back(CommandTypeOf<TCommand>());
        // Only the first To binds a wrapper; binding again would run the whole list twice per
        // firing. To<A>().To<B>() leaves A, B and one wrapper.
        if (!bound_) {
            bound_ = true;
            // Captured by shared pointer because the binder may be a temporary that is gone before
            // the wrapper is created.
            auto commands = commands_;
            container_.Bind<engine::di::IDisposable, SignalCommandWrapper>()
                .template FromMethod<SignalCommandWrapper>([commands](engine::di::Container& c) {
                    return std::make_shared<SignalCommandWrapper>(c, typeid(TSignal), commands,
                                                                  c.Resolve<engine::di::SignalBus>());
                })
                .AsCached()
                .NonLazy();
        }
        return *this;
    }

private:
    engine::di::Container& container_;
    std::shared_ptr<std::vector<CommandType>> commands_;
    bool bound_ = false;
};

// Each call starts a new list with its own wrapper, so two calls for one signal give two
// independent runs per firing.
template <class TSignal>
BindSignalCommandToBinder<TSignal> BindSignalToCommand(engine::di::Container& container) {
    return BindSignalCommandToBinder<TSignal>(container);
}

}  // namespace gb::core
