#pragma once
#include <memory>

#include "engine/di/Injector.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "game/ui/UiBuilder.h"

namespace gb::ui {

// Opens a window of class T in the Local root whenever the button on its object is clicked, with
// the Options() a derived opener supplies (none by default).
template <class T>
class WindowOpener : public engine::scene::Behaviour {
public:
    void Inject(engine::di::Injector& in) override { in(uiBuilder_); }

    virtual std::shared_ptr<IWindowOptions> Options() const { return nullptr; }

    void Start() override {
        auto* button = gameObject().template GetComponent<engine::ui::Button>();
        if (!button) return;
        engine::scene::Ref<WindowOpener> self(this);
        button->onClick.AddListener([self] {
            if (self) self->Open();
        });
    }

    void Open() {
        if (auto options = Options())
            uiBuilder_->template CreateWindowWithOptions<T>(options, UiRootType::Local);
        else
            uiBuilder_->template CreateWindow<T>(UiRootType::Local);
    }

protected:
    UiBuilder* uiBuilder_ = nullptr;
};

}  // namespace gb::ui
