/*
 * Keeps a scene's two lists: the shared pointers that own its objects, and the plain pointers to
 * its roots. Adopt and AddRoot are separate steps, so an object can be owned without being a root.
 */
#include "engine/scene/Scene.h"

#include <algorithm>

#include "engine/scene/GameObject.h"

namespace gb::engine::scene {

GameObject* Scene::Find(const std::string& name) const {
    GameObject* found = nullptr;
    for (GameObject* root : roots_) {
        root->Walk(true, [&](GameObject& go) {
            if (go.name() == name) found = &go;
            return !found;
        });
        if (found) break;
    }
    return found;
}

void Scene::Adopt(std::shared_ptr<GameObject> object) {
    object->scene_ = this;
    // Moved last, because the pointer is empty afterwards and scene_ could no longer be set
    // through it.
    objects_.push_back(std::move(object));
}

std::shared_ptr<GameObject> Scene::Release(GameObject& object) {
    RemoveRoot(object);
    auto it = std::find_if(objects_.begin(), objects_.end(), [&](auto& o) { return o.get() == &object; });
    if (it == objects_.end()) return nullptr;
    // Moved out before the erase so the object survives it; ownership passes to the caller.
    auto owned = std::move(*it);
    objects_.erase(it);
    return owned;
}

void Scene::AddRoot(GameObject& object) {
    if (std::find(roots_.begin(), roots_.end(), &object) == roots_.end()) roots_.push_back(&object);
}

void Scene::RemoveRoot(GameObject& object) { roots_.erase(std::remove(roots_.begin(), roots_.end(), &object), roots_.end()); }

}  // namespace gb::engine::scene
