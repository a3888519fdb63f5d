#pragma once
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>

#include "engine/core/Log.h"
#include "engine/core/TypeName.h"
#include "engine/scene/Resources.h"

namespace gb::ui {

// The icon sets of the game, each a settings asset at "Ui/Icons/" + its class name, loaded once
// when registered. A set that is missing is said once and then reads as absent.
class Icons {
public:
    template <class T>
    static void Register() {
        const std::string path = "Ui/Icons/" + TypeName<T>();
        auto set = engine::scene::Resources::Load<T>(path);
        if (!set) engine::core::Log::Error("The icon set " + path + " is missing");
        Sets()[std::type_index(typeid(T))] = set;
    }
    // The registered set, or nullptr when it was never registered or did not load.
    template <class T>
    static const T* Get() {
        auto it = Sets().find(std::type_index(typeid(T)));
        return it == Sets().end() ? nullptr : static_cast<const T*>(it->second.get());
    }
    // The icon shown where an icon is missing: DefaultIcons' nullIcon, or empty.
    static std::string NullImage();

private:
    static std::unordered_map<std::type_index, std::shared_ptr<void>>& Sets();
};

}  // namespace gb::ui
