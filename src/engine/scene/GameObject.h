#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/core/ForEachOfSnapshot.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"

namespace gb::engine::scene {

class Scene;
class World;

// A named scene object with a transform and components. Create objects through the
// world (World::CreateGameObject) or by instantiating a template.
class GameObject : public Object {
public:
    GameObject(std::string name, Scene& scene);
    ~GameObject() override;

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    int layer() const { return layer_; }
    void SetLayer(int layer) { layer_ = layer; }
    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }
    Scene& scene() const { return *scene_; }
    World& world() const;

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    // Activation wakes (Awake) and enables (OnEnable) the behaviours that become
    // active; deactivation disables them and stops their routines.
    void SetActive(bool active);

    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        auto component = std::make_shared<T>(std::forward<Args>(args)...);
        T& ref = *component;
        std::uint8_t hooks = 0;
        if constexpr (std::is_base_of_v<Behaviour, T>) hooks = HooksOf<T>();
        Attach(std::move(component), hooks);
        return ref;
    }
    // Attaches a component made elsewhere (the template loader's factories).
    void Attach(std::shared_ptr<Component> component, std::uint8_t hooks);

    template <class T>
    T* GetComponent() const {
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->IsDestroyed()) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        AppendComponents(out);
        return out;
    }
    // Depth first, this object first; inactive objects are skipped unless asked for.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) {
        T* found = nullptr;
        Walk(includeInactive, [&](GameObject& go) {
            if (!found) found = go.GetComponent<T>();
            return !found;
        });
        return found;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) {
        std::vector<T*> out;
        Walk(includeInactive, [&](GameObject& go) {
            go.AppendComponents(out);
            return true;
        });
        return out;
    }
    template <class T>
    T* GetComponentInParent() {
        for (Transform* t = &transform_; t; t = t->parent())
            if (T* c = t->gameObject().GetComponent<T>()) return c;
        return nullptr;
    }
    const std::vector<std::shared_ptr<Component>>& components() const { return components_; }

    // Visits the live components of type T, like GetComponents<T>, from a list found once and
    // kept until a component is added or removed: for hot paths that ask the same object again
    // and again. A visit may add components; they are visited too.
    template <class T, class Visit>
    void ForEachCachedComponent(Visit&& visit) const {
        for (std::size_t i = 0;; ++i) {
            const std::vector<FoundComponent>& found = Lookup(typeid(T), &CastTo<T>);
            if (i >= found.size()) return;
            if (!found[i].component->IsDestroyed()) visit(*static_cast<T*>(found[i].typed));
        }
    }
    // GetComponent<T> from the same kept list: for objects asked every frame (layout, labels).
    template <class T>
    T* GetCachedComponent() const {
        for (const FoundComponent& found : Lookup(typeid(T), &CastTo<T>))
            if (!found.component->IsDestroyed()) return static_cast<T*>(found.typed);
        return nullptr;
    }

    // Visits this object and its descendants depth first while visit returns true.
    template <class F>
    bool Walk(bool includeInactive, F&& visit) {
        if (!includeInactive && !activeInHierarchy_) return true;
        if (!visit(*this)) return false;
        // Over a snapshot, as a visit may move children; kept on the stack, as whole-world
        // searches walk every object.
        bool going = true;
        core::ForEachOfSnapshot<16>(transform_.children(), [&](Transform* child) {
            if (going) going = child->gameObject().Walk(includeInactive, visit);
        });
        return going;
    }

    // Position among the root objects of its scene (roots only).
    int RootIndex() const;

private:
    friend class Transform;
    friend class World;
    friend class Scene;
    void OnParentChanged(bool wasActiveInHierarchy);
    void RefreshActive(bool parentActive);

    struct FoundComponent {
        Component* component;
        void* typed;  // the same component as the looked-up type
    };
    struct CachedLookup {
        const std::type_info* type;
        std::uint32_t version;  // of components_ when found
        std::vector<FoundComponent> found;
    };
    template <class T>
    void AppendComponents(std::vector<T*>& out) const {
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->IsDestroyed()) out.push_back(t);
    }
    template <class T>
    static void* CastTo(Component& c) {
        return dynamic_cast<T*>(&c);
    }
    const std::vector<FoundComponent>& Lookup(const std::type_info& type, void* (*cast)(Component&)) const;

    std::string name_;
    Scene* scene_;
    Transform transform_;
    std::vector<std::shared_ptr<Component>> components_;
    std::uint32_t componentsVersion_ = 0;        // changes whenever components_ does
    mutable std::vector<CachedLookup> lookups_;  // a cache: finding fills it, even on a const object
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
};

}  // namespace gb::engine::scene
