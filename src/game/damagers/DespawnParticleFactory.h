#pragma once
#include <memory>
#include <string>

#include "engine/scene/Template.h"
#include "game/damagers/IPoolableFactory.h"

namespace gb::damagers {

// Makes particle effects for one pool: plain copies of its template (they need no
// services), kept in the scene that survives scene changes.
class DespawnParticleFactory : public IPoolableFactory {
public:
    // Throws InvalidOperationError when the template cannot be loaded.
    explicit DespawnParticleFactory(const std::string& prefab);

    engine::scene::GameObject& Create(engine::scene::Transform& parent) override;

private:
    std::shared_ptr<const engine::scene::Template> template_;
};

}  // namespace gb::damagers
