#pragma once
#include "engine/async/Task.h"
#include "engine/di/Injector.h"
#include "game/core/Command.h"
#include "game/ui/UiBuilder.h"

namespace gb::ui {

// Closes the first open window of class T, if there is one; completes at once (the fade-out goes
// on).
template <class T>
class CloseWindowCommand : public core::Command {
public:
    void Inject(engine::di::Injector& in) override { in(uiBuilder_); }

protected:
    engine::async::Task<void> Execute() override {
        if (T* window = uiBuilder_->template FindWindow<T>()) window->Close();
        return engine::async::Task<void>::CompletedTask();
    }

private:
    UiBuilder* uiBuilder_ = nullptr;
};

}  // namespace gb::ui
