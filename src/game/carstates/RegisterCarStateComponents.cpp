/*
 * Registers the concrete states and rules of a car's behaviour and effect machines with the
 * component registry, so that templates can create them. The shared bases CharacterState,
 * CharacterRule, StopMovementState and WaitRule are left out, since they leave pure virtual
 * methods to their subclasses or serve only to be derived from.
 */
#include "game/carstates/RegisterCarStateComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "game/carstates/AttackState.h"
#include "game/carstates/BotWantAttackRule.h"
#include "game/carstates/CanAttack.h"
#include "game/carstates/DamageState.h"
#include "game/carstates/DamageTypeDeathRule.h"
#include "game/carstates/DamageTypeRule.h"
#include "game/carstates/DeadState.h"
#include "game/carstates/DeathRule.h"
#include "game/carstates/DelayRule.h"
#include "game/carstates/ExplosionDeathState.h"
#include "game/carstates/IdleState.h"
#include "game/carstates/IsConfusedRule.h"
#include "game/carstates/LightningDamageState.h"
#include "game/carstates/MoveState.h"
#include "game/carstates/NoEffectState.h"
#include "game/carstates/NormalDeathState.h"
#include "game/carstates/PlayerWantAttackRule.h"
#include "game/carstates/SlowdownDamageState.h"
#include "game/carstates/WaitAttackEndRule.h"
#include "game/carstates/WaitPushEndRule.h"
#include "game/carstates/WaitStopMovementRule.h"
#include "game/carstates/WaitStopSlowdownRule.h"
#include "game/carstates/WebDamageState.h"
#include "game/carstates/WebDeathState.h"
#include "game/carstates/WithinRange.h"

namespace gb::carstates {

// A new state or rule needs its include above and a line here before a template can use it. The
// list is kept in alphabetical order.
void RegisterCarStateComponents() {
    using engine::scene::ComponentRegistry;
    ComponentRegistry::Register<AttackState>();
    ComponentRegistry::Register<BotWantAttackRule>();
    ComponentRegistry::Register<CanAttack>();
    // Also usable by itself, as an effect that does nothing but consume the hit.
    ComponentRegistry::Register<DamageState>();
    ComponentRegistry::Register<DamageTypeDeathRule>();
    ComponentRegistry::Register<DamageTypeRule>();
    ComponentRegistry::Register<DeadState>();
    ComponentRegistry::Register<DeathRule>();
    ComponentRegistry::Register<DelayRule>();
    // Adds no code to CharacterDeathState; being a type of its own lets a template tell the deaths
    // apart and give each its particleType.
    ComponentRegistry::Register<ExplosionDeathState>();
    ComponentRegistry::Register<IdleState>();
    ComponentRegistry::Register<IsConfusedRule>();
    ComponentRegistry::Register<LightningDamageState>();
    ComponentRegistry::Register<MoveState>();
    ComponentRegistry::Register<NoEffectState>();
    ComponentRegistry::Register<NormalDeathState>();
    ComponentRegistry::Register<PlayerWantAttackRule>();
    ComponentRegistry::Register<SlowdownDamageState>();
    // The wait rules follow events of the weapon, the pushes or the effect machine, so they keep
    // their result even while another state is current.
    ComponentRegistry::Register<WaitAttackEndRule>();
    ComponentRegistry::Register<WaitPushEndRule>();
    ComponentRegistry::Register<WaitStopMovementRule>();
    ComponentRegistry::Register<WaitStopSlowdownRule>();
    ComponentRegistry::Register<WebDamageState>();
    ComponentRegistry::Register<WebDeathState>();
    ComponentRegistry::Register<WithinRange>();
}

}  // namespace gb::carstates
