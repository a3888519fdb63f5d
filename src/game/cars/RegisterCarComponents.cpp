#include "game/cars/RegisterCarComponents.h"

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
#include "game/cars/DamageViewState.h"
#include "game/cars/PlayerView.h"

namespace gb::cars {

void RegisterCarComponents() {
    using engine::scene::ComponentRegistry;
    // A car carries its name label, a small UI of its own.
    engine::ui::RegisterUiComponents();
    ComponentRegistry::Register<CharacterView>();
    ComponentRegistry::Register<PlayerView>();
    ComponentRegistry::Register<BotView>();
    ComponentRegistry::Register<CharacterAnimator>();
    ComponentRegistry::Register<CharacterEffectsController>();
    ComponentRegistry::Register<CharacterAfterDeathColliders>();
    ComponentRegistry::Register<CharacterCameraAnchor>();
    ComponentRegistry::Register<CharacterArrow>();
    ComponentRegistry::Register<CharacterNameLabel>();
    ComponentRegistry::Register<CharacterDamageView>();
    ComponentRegistry::Register<DamageViewState>();
    ComponentRegistry::Register<CharacterFxRoots>();
}

}  // namespace gb::cars
