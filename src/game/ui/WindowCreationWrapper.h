#pragma once
#include <exception>

#include "engine/async/Task.h"
#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "engine/di/Injector.h"
#include "game/core/Command.h"
#include "game/ui/UiBuilder.h"

namespace gb::ui {

// Opens a window of class T in the Local root unless one is open already; completes at once (the
// fade-in goes on), or fails when the window cannot be made. A window whose template is missing
// or broken is data gone wrong, not a broken flow: it is an error line and the flow goes on
// without the window, so a level can still start and end.
template <class T>
class WindowCreationWrapper : public core::Command {
public:
    void Inject(engine::di::Injector& in) override { in(uiBuilder_); }

protected:
    engine::async::Task<void> Execute() override {
        try {
            if (!uiBuilder_->template FindWindow<T>()) uiBuilder_->template CreateWindow<T>(UiRootType::Local);
        } catch (const WindowNotFoundException& e) {
            engine::core::Log::Error(e.what());
        } catch (const FormatError& e) {
            engine::core::Log::Error("The window " + TypeName<T>() + " cannot be built: " + e.what());
        } catch (...) {
            return engine::async::Task<void>::FromException(std::current_exception());
        }
        return engine::async::Task<void>::CompletedTask();
    }

private:
    UiBuilder* uiBuilder_ = nullptr;
};

}  // namespace gb::ui
