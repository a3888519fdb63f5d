#pragma once
#include <exception>

#include "engine/async/Task.h"
#include "engine/di/Injector.h"
#include "game/core/Command.h"
#include "game/ui/UiBuilder.h"

namespace gb::ui {

// Opens a window of class T in the Local root unless one is open already; completes at once (the
// fade-in goes on), or fails when the window cannot be made.
template <class T>
class WindowCreationWrapper : public core::Command {
public:
    void Inject(engine::di::Injector& in) override { in(uiBuilder_); }

protected:
    engine::async::Task<void> Execute() override {
        try {
            if (!uiBuilder_->template FindWindow<T>()) uiBuilder_->template CreateWindow<T>(UiRootType::Local);
        } catch (...) {
            return engine::async::Task<void>::FromException(std::current_exception());
        }
        return engine::async::Task<void>::CompletedTask();
    }

private:
    UiBuilder* uiBuilder_ = nullptr;
};

}  // namespace gb::ui
