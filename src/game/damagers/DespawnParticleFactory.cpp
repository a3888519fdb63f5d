#include "game/damagers/DespawnParticleFactory.h"

#include "engine/scene/Instantiate.h"
#include "game/damagers/PoolTemplate.h"

namespace gb::damagers {

DespawnParticleFactory::DespawnParticleFactory(const std::string& prefab) : template_(LoadPoolTemplate(prefab)) {}

engine::scene::GameObject& DespawnParticleFactory::Create(engine::scene::Transform& parent) {
    // The pools' holder lives in the scene that survives scene changes, and so do its children.
    engine::scene::InstantiateOptions options;
    options.parent = &parent;
    return engine::scene::Instantiate(*template_, options);
}

}  // namespace gb::damagers
