/*
 * Hands PathCreator to the component registry through a static call, so no registry object is
 * needed.
 */
#include "engine/path/RegisterPathComponents.h"

#include "engine/path/PathCreator.h"
#include "engine/scene/ComponentRegistry.h"

namespace gb::engine::path {

void RegisterPathComponents() {
    scene::ComponentRegistry::Register<PathCreator>();
}

}  // namespace gb::engine::path
