/*
 * Registers the concrete special weapons and two helper components with the engine's
 * ComponentRegistry, in one function.
 */
#include "game/specialweapons/RegisterSpecialWeaponComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "game/specialweapons/CowboyWeapon.h"
#include "game/specialweapons/FrogWeapon.h"
#include "game/specialweapons/MeleeWeapon.h"
#include "game/specialweapons/MonkeyWeapon.h"
#include "game/specialweapons/ParticlesPlayer.h"
#include "game/specialweapons/PoppyWeapon.h"
#include "game/specialweapons/RhinoWeapons.h"
#include "game/specialweapons/SawRotator.h"
#include "game/specialweapons/SirenWeapon.h"
#include "game/specialweapons/TigerWeapon.h"
#include "game/specialweapons/TurtleWeapon.h"

namespace gb::specialweapons {

void RegisterSpecialWeaponComponents() {
    using engine::scene::ComponentRegistry;
    // Only concrete kinds can be listed. MinethrowerWeapon and PeriodicWeapon have pure virtual
    // methods, so no object of either can be made; a kind such as MonkeyWeapon brings in its
    // base's fields by calling the base's Reflect from its own.
    ComponentRegistry::Register<FrogWeapon>();
    ComponentRegistry::Register<PoppyWeapon>();
    ComponentRegistry::Register<SirenWeapon>();
    ComponentRegistry::Register<TigerWeapon>();
    ComponentRegistry::Register<RhinoWeapons>();
    ComponentRegistry::Register<MeleeWeapon>();
    ComponentRegistry::Register<CowboyWeapon>();
    ComponentRegistry::Register<TurtleWeapon>();
    ComponentRegistry::Register<MonkeyWeapon>();
    // SawRotator and ParticlesPlayer are not weapons: both derive straight from Behaviour.
    ComponentRegistry::Register<SawRotator>();
    ComponentRegistry::Register<ParticlesPlayer>();
}

}  // namespace gb::specialweapons
