#pragma once
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Error.h"
#include "engine/core/TypeName.h"
#include "engine/di/Container.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

namespace gb::core {

// Creates scene objects from templates through the container, so that every behaviour on the
// copy receives its injections before it wakes; hands back the copy's component of type T.
class GameObjectDiFactory {
public:
    void Inject(engine::di::Injector& in) { in(container_); }

    template <class T>
    T& Instantiate(const engine::scene::Template& source) {
        return ComponentOf<T>(container_->InstantiatePrefab(source));
    }
    template <class T>
    T& Instantiate(const engine::scene::Template& source, engine::scene::Transform& parent) {
        engine::scene::InstantiateOptions options;
        options.parent = &parent;
        return ComponentOf<T>(container_->InstantiatePrefab(source, options));
    }
    template <class T>
    T& InstantiatePrefabForComponent(const engine::scene::Template& source, glm::vec3 position, glm::quat rotation,
                                     engine::scene::Transform* parent) {
        engine::scene::InstantiateOptions options;
        options.parent = parent;
        options.position = position;
        options.rotation = rotation;
        return ComponentOf<T>(container_->InstantiatePrefab(source, options));
    }

private:
    template <class T>
    static T& ComponentOf(engine::scene::GameObject& copy) {
        if (T* component = copy.GetComponent<T>()) return *component;
        copy.world().Destroy(copy);  // a copy nobody can reach would linger
        throw InvalidOperationError("Template " + copy.name() + " has no " + TypeName<T>() + " on its root");
    }

    engine::di::Container* container_ = nullptr;
};

}  // namespace gb::core
