/*
 * Collects the settings objects to fill, in the order they were added, one per class, and refuses
 * an empty one.
 */
#include "game/configs/ConfigurableProvider.h"

#include <algorithm>

#include "engine/core/Error.h"

namespace gb::configs {

void ConfigurableProvider::AddObjectToConfigure(Configurable object) {
    if (!object) throw ArgumentError("Value cannot be null. (Parameter 'obj')");
    const bool known = std::any_of(configurables.begin(), configurables.end(),
                                   [&](const Configurable& c) { return c.Type().Type() == object.Type().Type(); });
    // A second object of a known class is dropped without an error.
    if (!known) configurables.push_back(std::move(object));
}

}  // namespace gb::configs
