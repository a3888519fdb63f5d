/*
 * Builds maps of actions from asset data and turns pointer events into Perform() and Cancel()
 * calls on them. The constructor attaches each binding to its action and then listens to the
 * pointer; from there OnPointer() walks every enabled action's bindings for each event. Press
 * state lives in the action itself, so it carries over from the down event to the up event and is
 * cleared when the action is disabled.
 */
#include "engine/input/InputActionAsset.h"

#include <glm/geometric.hpp>

#include "engine/core/Error.h"

namespace gb::engine::input {

// Returns the first action of that name, or null. The pointer stays valid as the list grows, since
// each action is held by its own unique_ptr.
InputAction* InputActionMap::Find(const std::string& action) {
    for (auto& a : actions_)
        if (a->name() == action) return a.get();
    return nullptr;
}

void InputActionMap::Enable() {
    for (auto& a : actions_) a->Enable();
}

void InputActionMap::Disable() {
    for (auto& a : actions_) a->Disable();
}

// True as soon as one action is enabled, so a partly enabled map counts as enabled; an empty map
// never does.
bool InputActionMap::enabled() const {
    for (auto& a : actions_)
        if (a->enabled()) return true;
    return false;
}

InputActionAsset::InputActionAsset(const InputActionAssetData& data, Pointer& pointer, const core::Clock& clock)
    : data_(data), pointer_(pointer), pointerLifetime_(pointer.lifetime()), clock_(clock) {
    for (const auto& mapData : data_.maps) {
        auto map = std::make_unique<InputActionMap>(mapData.name);
        for (const auto& actionData : mapData.actions) map->actions().push_back(std::make_unique<InputAction>(actionData));
        for (const auto& binding : mapData.bindings) {
            // Looked up in this map only, so a binding cannot drive an action of another map.
            InputAction* action = map->Find(binding.action);
            if (!action)
                throw ArgumentError("Input binding " + binding.path + " names the unknown action " + binding.action);
            action->bindings.push_back(binding);
        }
        maps_.push_back(std::move(map));
    }
    // Registered last: a throw over a bad binding above leaves no listener pointing at a
    // half-built asset.
    listener_ = pointer_.AddListener([this](const PointerEvent& e) { OnPointer(e); });
}

InputActionAsset::~InputActionAsset() {
    // The pointer may be destroyed before the asset; the weak reference tells whether pointer_ can
    // still be used.
    if (!pointerLifetime_.expired()) pointer_.RemoveListener(listener_);
}

InputActionMap* InputActionAsset::FindMap(const std::string& name) {
    for (auto& m : maps_)
        if (m->name() == name) return m.get();
    return nullptr;
}

void InputActionAsset::Enable() {
    for (auto& m : maps_) m->Enable();
}

void InputActionAsset::Disable() {
    for (auto& m : maps_) m->Disable();
}

void InputActionAsset::OnPointer(const PointerEvent& event) {
    const float now = clock_.unscaledTime();
    for (auto& map : maps_) {
        for (auto& action : map->actions()) {
            if (!action->enabled()) continue;
            for (const auto& binding : action->bindings) {
                if (binding.path == "<Pointer>/position") {
                    if (event.type == PointerEvent::Type::Move) action->Perform(event.position);
                } else if (binding.path == "<Pointer>/press") {
                    const bool tap = binding.interactions == "Tap";
                    if (event.type == PointerEvent::Type::Down) {
                        // Set before Perform(), so a handler that disables the action also clears
                        // the press and the later release does nothing.
                        action->pressed = true;
                        action->pressTime = now;
                        action->pressPosition = event.position;
                        if (!tap) action->Perform(event.position);
                    } else if (event.type == PointerEvent::Type::Up && action->pressed) {
                        action->pressed = false;
                        if (!tap) {
                            // With the default limits of 0.2 s and 24 pixels, a press at (100,
                            // 100) released 0.15 s later at (112, 116) has moved 20 pixels and
                            // performs. Released after 0.3 s it raises nothing, not even a cancel.
                            action->Cancel();
                        } else if (now - action->pressTime <= data_.tapTime &&
                                   glm::distance(event.position, action->pressPosition) <= data_.tapSlop) {
                            action->Perform(event.position);
                        }
                    }
                }
            }
        }
    }
}

}  // namespace gb::engine::input
