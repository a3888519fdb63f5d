#pragma once
#include <functional>
#include <string>

#include "engine/core/Log.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"

namespace gb::ui {

// Wires a window's button from its template to one of the window's operations. A template that
// lost the button still opens; the line names what is missing so the template can be mended.
inline void BindClick(const engine::scene::Ref<engine::ui::Button>& button, const std::string& window,
                      const std::string& field, std::function<void()> action) {
    if (auto* target = button.get()) {
        target->onClick.AddListener(std::move(action));
        return;
    }
    engine::core::Log::Error("The window " + window + " has no " + field + " button");
}

// A window's buttons take no taps until it has faded in: a fast second tap on the window that
// is leaving must not land on the button of the window that replaces it.
inline void SetInteractable(const engine::scene::Ref<engine::ui::Button>& button, bool interactable) {
    if (auto* target = button.get()) target->interactable = interactable;
}

}  // namespace gb::ui
