/*
 * Registers the six concrete movement behaviours with the component registry. PointerListener is
 * left out because its handlers are pure virtual and it cannot be created.
 */
#include "game/movement/RegisterMovementComponents.h"

#include "engine/physics/Rigidbody.h"
#include "engine/scene/ComponentRegistry.h"
#include "game/attacks/StandardAttackResolver.h"
#include "game/movement/CharacterImpact.h"
#include "game/movement/CharacterMovement.h"
#include "game/movement/PlayerInputProvider.h"
#include "game/movement/PlayerInputProviderStopEdition.h"
#include "game/movement/PlayerMovement.h"
#include "game/movement/PlayerMovementInput.h"

namespace gb::movement {

void RegisterMovementComponents() {
    using engine::scene::ComponentRegistry;
    ComponentRegistry::Register<CharacterMovement>();
    // Registered apart from its base; its Reflect calls the base's first, so a template can set
    // the fields of both.
    ComponentRegistry::Register<PlayerMovement>();
    ComponentRegistry::Register<PlayerMovementInput>();
    ComponentRegistry::Register<PlayerInputProvider>();
    ComponentRegistry::Register<PlayerInputProviderStopEdition>();
    ComponentRegistry::Register<CharacterImpact>();
}

}  // namespace gb::movement
