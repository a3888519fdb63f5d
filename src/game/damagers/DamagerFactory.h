#pragma once
#include <memory>
#include <string>

#include "engine/scene/Template.h"
#include "game/damagers/IPoolableFactory.h"

namespace gb::engine::di {
class Container;
}

namespace gb::damagers {

// Makes damagers for one pool: copies of its template made through the container, so
// that their injected members are filled.
class DamagerFactory : public IPoolableFactory {
public:
    // Throws InvalidOperationError when the template cannot be loaded.
    DamagerFactory(engine::di::Container& container, const std::string& prefab);

    engine::scene::GameObject& Create(engine::scene::Transform& parent) override;

private:
    engine::di::Container& container_;
    std::shared_ptr<const engine::scene::Template> template_;
};

}  // namespace gb::damagers
