/*
 * Registers the concrete damager behaviours with the component registry, one call per class, so
 * that templates can name them.
 */
#include "game/damagers/RegisterDamagerComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "game/damagers/AcneBullet.h"
#include "game/damagers/BananaMine.h"
#include "game/damagers/BatBullet.h"
#include "game/damagers/DespawnParticle.h"
#include "game/damagers/Explosion.h"
#include "game/damagers/RicochetBullet.h"
#include "game/damagers/SimpleBullet.h"
#include "game/damagers/SpiderBullet.h"
#include "game/damagers/TurtleMine.h"

namespace gb::damagers {

// Must run before a template that uses these behaviours is loaded. Shared bases such as Mine and
// HomingBullet are left out, since their subclasses supply Type; a new damager class needs its own
// line here.
void RegisterDamagerComponents() {
    using engine::scene::ComponentRegistry;
    ComponentRegistry::Register<SimpleBullet>();
    ComponentRegistry::Register<SpiderBullet>();
    ComponentRegistry::Register<AcneBullet>();
    ComponentRegistry::Register<RicochetBullet>();
    ComponentRegistry::Register<BatBullet>();
    ComponentRegistry::Register<TurtleMine>();
    ComponentRegistry::Register<BananaMine>();
    ComponentRegistry::Register<Explosion>();
    ComponentRegistry::Register<DespawnParticle>();
}

}  // namespace gb::damagers
