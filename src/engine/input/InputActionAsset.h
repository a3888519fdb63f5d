#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/input/InputAction.h"
#include "engine/input/InputActionData.h"
#include "engine/input/Pointer.h"

namespace gb::engine::input {

// The actions of one map, in the order the asset lists them.
class InputActionMap {
public:
    explicit InputActionMap(std::string name) : name_(std::move(name)) {}
    const std::string& name() const { return name_; }
    InputAction* Find(const std::string& action);
    std::vector<std::unique_ptr<InputAction>>& actions() { return actions_; }
    void Enable();
    void Disable();
    bool enabled() const;

private:
    std::string name_;
    std::vector<std::unique_ptr<InputAction>> actions_;
};

// An input-action asset driven by the engine's pointer. A position binding
// ("<Pointer>/position") performs on every move; a press binding ("<Pointer>/press")
// performs on press and cancels on release with the "Press" interaction, and performs
// on release with the "Tap" interaction when the press was short and still enough.
class InputActionAsset {
public:
    // Throws ArgumentError when a binding names an action the map lacks.
    // Tap timing is measured in the clock's unscaled time.
    InputActionAsset(const InputActionAssetData& data, Pointer& pointer, const core::Clock& clock);
    ~InputActionAsset();
    InputActionAsset(const InputActionAsset&) = delete;
    InputActionAsset& operator=(const InputActionAsset&) = delete;

    const InputActionAssetData& data() const { return data_; }
    InputActionMap* FindMap(const std::string& name);
    void Enable();
    void Disable();

private:
    void OnPointer(const PointerEvent& event);

    InputActionAssetData data_;
    Pointer& pointer_;
    std::weak_ptr<const void> pointerLifetime_;
    const core::Clock& clock_;
    int listener_;
    std::vector<std::unique_ptr<InputActionMap>> maps_;
};

}  // namespace gb::engine::input
