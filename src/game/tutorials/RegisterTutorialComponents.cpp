/*
 * Registers the tutorial behaviours with the component registry. Hint itself is left out: its
 * Subscribe and Unsubscribe are pure virtual, so only its derived classes can be created.
 */
#include "game/tutorials/RegisterTutorialComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "game/tutorials/MovementHint.h"
#include "game/tutorials/ReleaseHint.h"
#include "game/tutorials/TutorialsController.h"

namespace gb::tutorials {

void RegisterTutorialComponents() {
    using engine::scene::ComponentRegistry;
    ComponentRegistry::Register<MovementHint>();
    ComponentRegistry::Register<ReleaseHint>();
    ComponentRegistry::Register<TutorialsController>();
}

}  // namespace gb::tutorials
