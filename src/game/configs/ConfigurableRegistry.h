#pragma once
#include <deque>
#include <vector>

#include "game/configs/ConfigurableType.h"

namespace gb::configs {

// The auto-configurable settings classes of the application, in registration order: the order
// in which their objects are created, registered and filled.
class ConfigurableRegistry {
public:
    // A class that lists its own properties.
    template <AutoConfigurable T>
    void Register() {
        types_.push_back(&ConfigurableType::Of<T>());
    }
    // A class whose property table is given here, for classes that do not describe themselves.
    template <class T>
    void Register(ConfigurableType::PropertiesOf<T> properties) {
        types_.push_back(&owned_.emplace_back(ConfigurableType::Make<T>(properties)));
    }

    const std::vector<const ConfigurableType*>& Types() const { return types_; }

    // The registry the module installer reads; the game registers its classes at start-up.
    static ConfigurableRegistry& Application() {
        static ConfigurableRegistry registry;
        return registry;
    }

private:
    std::vector<const ConfigurableType*> types_;
    std::deque<ConfigurableType> owned_;  // stable addresses for the types made here
};

}  // namespace gb::configs
