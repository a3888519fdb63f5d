#pragma once
#include <memory>
#include <string>
#include <vector>

namespace gb::engine::scene {

class GameObject;
class World;

// A named set of scene objects, loaded and unloaded as a whole. Owns its objects;
// the hierarchy itself lives in the transforms.
class Scene {
public:
    Scene(std::string name, World& world) : name_(std::move(name)), world_(world) {}
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& name() const { return name_; }
    World& world() const { return world_; }
    bool isLoaded() const { return loaded_; }
    // Root objects in sibling order.
    const std::vector<GameObject*>& roots() const { return roots_; }
    std::size_t objectCount() const { return objects_.size(); }
    // The first object with that name among the roots and their descendants.
    GameObject* Find(const std::string& name) const;

private:
    friend class World;
    friend class GameObject;
    friend class Transform;
    void Adopt(std::shared_ptr<GameObject> object);
    std::shared_ptr<GameObject> Release(GameObject& object);
    void AddRoot(GameObject& object);
    void RemoveRoot(GameObject& object);

    std::string name_;
    World& world_;
    bool loaded_ = false;
    std::vector<std::shared_ptr<GameObject>> objects_;
    std::vector<GameObject*> roots_;
};

}  // namespace gb::engine::scene
