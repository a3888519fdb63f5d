/*
 * Registers the car components with the engine's component registry, after the animation and UI
 * components that cars are built from. The function keeps no flag of its own, so a second call
 * repeats each registration and relies on the registry and the two engine functions to accept
 * that.
 */
#include "game/cars/RegisterCarComponents.h"

#include "engine/anim/RegisterAnimationComponents.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/RegisterUiComponents.h"
#include "game/cars/BotView.h"
#include "game/cars/CharacterAfterDeathColliders.h"
#include "game/cars/CharacterAnimator.h"
#include "game/cars/CharacterArrow.h"
#include "game/cars/CharacterCameraAnchor.h"
#include "game/cars/CharacterDamageView.h"
#include "game/cars/CharacterEffectsController.h"
#include "game/cars/CharacterFxRoots.h"
#include "game/cars/CharacterNameLabel.h"
#include "game/cars/CharacterPart.h"
#include "game/cars/CharacterPartsController.h"
#include "game/cars/CharacterWheels.h"
#include "game/cars/DamageViewState.h"
#include "game/cars/PlayerView.h"
#include "game/cars/TurtleCharacterAnimator.h"
#include "game/cars/WheelsRotator.h"

namespace gb::cars {

void RegisterCarComponents() {
    using engine::scene::ComponentRegistry;
    // The animators are made of the engine's animation components, and a car carries its name
    // label, a small UI of its own.
    engine::anim::RegisterAnimationComponents();
    engine::ui::RegisterUiComponents();
    // A derived type gets a line of its own beside its base: PlayerView is a CharacterView, and
    // TurtleCharacterAnimator is a CharacterAnimator. PlayerView declares no Reflect, so it uses
    // the one it inherits, with the "Type" field. A new car component that templates should be
    // able to name needs its include above and a line in this list.
    ComponentRegistry::Register<CharacterView>();
    ComponentRegistry::Register<PlayerView>();
    ComponentRegistry::Register<BotView>();
    ComponentRegistry::Register<CharacterAnimator>();
    ComponentRegistry::Register<TurtleCharacterAnimator>();
    ComponentRegistry::Register<CharacterEffectsController>();
    ComponentRegistry::Register<CharacterAfterDeathColliders>();
    ComponentRegistry::Register<CharacterCameraAnchor>();
    ComponentRegistry::Register<CharacterWheels>();
    ComponentRegistry::Register<WheelsRotator>();
    ComponentRegistry::Register<CharacterPart>();
    ComponentRegistry::Register<CharacterPartsController>();
    ComponentRegistry::Register<CharacterArrow>();
    ComponentRegistry::Register<CharacterNameLabel>();
    ComponentRegistry::Register<CharacterDamageView>();
    ComponentRegistry::Register<DamageViewState>();
    ComponentRegistry::Register<CharacterFxRoots>();
}

}  // namespace gb::cars
