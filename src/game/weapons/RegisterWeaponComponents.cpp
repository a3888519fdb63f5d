/*
 * Registers the concrete weapons and fire strategies with the component registry, one call per
 * type. RangedWeapon and FireStrategy have pure virtual methods and cannot be created themselves,
 * so their subclasses are listed instead. A new weapon or strategy that templates should name
 * needs its own line here.
 */
#include "game/weapons/RegisterWeaponComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "game/weapons/AcneWeapon.h"
#include "game/weapons/BatWeapon.h"
#include "game/weapons/EmptyWeapon.h"
#include "game/weapons/FanFireStrategy.h"
#include "game/weapons/RandomFanFireStrategy.h"
#include "game/weapons/SimpleWeapon.h"
#include "game/weapons/SpiderWeapon.h"
#include "game/weapons/StraightFireStrategy.h"

namespace gb::weapons {

void RegisterWeaponComponents() {
    using engine::scene::ComponentRegistry;
    ComponentRegistry::Register<SimpleWeapon>();
    ComponentRegistry::Register<SpiderWeapon>();
    ComponentRegistry::Register<AcneWeapon>();
    ComponentRegistry::Register<BatWeapon>();
    ComponentRegistry::Register<EmptyWeapon>();
    ComponentRegistry::Register<StraightFireStrategy>();
    ComponentRegistry::Register<FanFireStrategy>();
    ComponentRegistry::Register<RandomFanFireStrategy>();
}

}  // namespace gb::weapons
