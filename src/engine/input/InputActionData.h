#pragma once
#include <string>
#include <vector>

namespace gb::engine::input {

// The JSON description of an input-action asset: maps of actions, the bindings that
// drive them, and the control schemes that group the bindings.
struct InputActionData {
    std::string name;
    std::string id;
    std::string type;                 // "Value" or "Button"
    std::string expectedControlType;  // "Vector2", "Button", ...
    bool initialStateCheck = false;

    template <class V>
    static void Reflect(V& v) {
        v("name", &InputActionData::name);
        v("id", &InputActionData::id);
        v("type", &InputActionData::type);
        v("expectedControlType", &InputActionData::expectedControlType);
        v("initialStateCheck", &InputActionData::initialStateCheck);
    }
};

struct InputBindingData {
    std::string id;
    std::string path;          // "<Pointer>/position", "<Pointer>/press"
    std::string interactions;  // "", "Tap", "Press"
    std::string action;
    std::string groups;  // "Touchscreen;Keyboard&mouse"

    template <class V>
    static void Reflect(V& v) {
        v("id", &InputBindingData::id);
        v("path", &InputBindingData::path);
        v("interactions", &InputBindingData::interactions);
        v("action", &InputBindingData::action);
        v("groups", &InputBindingData::groups);
    }
};

struct InputActionMapData {
    std::string name;
    std::string id;
    std::vector<InputActionData> actions;
    std::vector<InputBindingData> bindings;

    template <class V>
    static void Reflect(V& v) {
        v("name", &InputActionMapData::name);
        v("id", &InputActionMapData::id);
        v("actions", &InputActionMapData::actions);
        v("bindings", &InputActionMapData::bindings);
    }
};

struct ControlSchemeData {
    std::string name;
    std::string bindingGroup;
    std::vector<std::string> devices;

    template <class V>
    static void Reflect(V& v) {
        v("name", &ControlSchemeData::name);
        v("bindingGroup", &ControlSchemeData::bindingGroup);
        v("devices", &ControlSchemeData::devices);
    }
};

struct InputActionAssetData {
    std::string name;
    std::vector<InputActionMapData> maps;
    std::vector<ControlSchemeData> controlSchemes;
    float tapTime = 0.2f;   // seconds between press and release that still make a tap
    float tapSlop = 24.f;   // pixels the pointer may travel during a tap

    template <class V>
    static void Reflect(V& v) {
        v("name", &InputActionAssetData::name);
        v("maps", &InputActionAssetData::maps);
        v("controlSchemes", &InputActionAssetData::controlSchemes);
        v("tapTime", &InputActionAssetData::tapTime);
        v("tapSlop", &InputActionAssetData::tapSlop);
    }
};

}  // namespace gb::engine::input
