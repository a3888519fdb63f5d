#include "engine/scene/GameObject.h"

#include <algorithm>

#include "engine/core/ForEachOfSnapshot.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Scene.h"
#include "engine/scene/World.h"

namespace gb::engine::scene {

GameObject::GameObject(std::string name, Scene& scene) : name_(std::move(name)), scene_(&scene), transform_(*this) {}

GameObject::~GameObject() = default;

World& GameObject::world() const {
    return scene_->world();
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    Transform* parent = transform_.parent();
    RefreshActive(parent ? parent->gameObject().activeInHierarchy_ : true);
}

void GameObject::RefreshActive(bool parentActive) {
    bool now = activeSelf_ && parentActive && !destroyed_;
    if (now == activeInHierarchy_) return;
    activeInHierarchy_ = now;
    World& world = this->world();
    // Over snapshots: hooks may add or remove components and children while we walk.
    core::ForEachOfSnapshot<16>(components_, [&](const std::shared_ptr<Component>& c) {
        auto* b = dynamic_cast<Behaviour*>(c.get());
        if (!b || b->IsDestroyed() || activeInHierarchy_ != now) return;
        if (now)
            world.Activate(*b);
        else
            world.Deactivate(*b);
    });
    // A child's hooks may destroy its siblings (a teardown, a pool taking its items back).
    core::ForEachOfSnapshotAs<16>(
        transform_.children(), [](Transform* child) { return Ref<GameObject>(&child->gameObject()); },
        [&](const Ref<GameObject>& child) {
            if (GameObject* alive = child.get()) alive->RefreshActive(activeInHierarchy_);
        });
}

void GameObject::Attach(std::shared_ptr<Component> component, std::uint8_t hooks) {
    component->gameObject_ = this;
    auto* behaviour = dynamic_cast<Behaviour*>(component.get());
    if (behaviour) behaviour->hooks_ = hooks;
    component->receivesContacts_ = behaviour && (hooks & kHookContacts);
    components_.push_back(std::move(component));
    ++componentsVersion_;
    if (behaviour && activeInHierarchy_) world().Activate(*behaviour);
}

const std::vector<GameObject::FoundComponent>& GameObject::Lookup(const std::type_info& type,
                                                                  void* (*cast)(Component&)) const {
    // By address: one program has one type_info per type, and comparing names costs a strcmp for
    // every entry that does not match. Were a type ever to have two, it would only get two entries.
    auto it = std::find_if(lookups_.begin(), lookups_.end(), [&](const CachedLookup& l) { return l.type == &type; });
    if (it == lookups_.end()) it = lookups_.insert(lookups_.end(), CachedLookup{&type, componentsVersion_ - 1, {}});
    if (it->version != componentsVersion_) {
        it->version = componentsVersion_;
        it->found.clear();
        for (auto& c : components_)
            if (void* typed = cast(*c)) it->found.push_back({c.get(), typed});
    }
    return it->found;
}

int GameObject::RootIndex() const {
    auto& roots = scene_->roots();
    auto it = std::find(roots.begin(), roots.end(), this);
    return it == roots.end() ? -1 : static_cast<int>(it - roots.begin());
}

void GameObject::OnParentChanged(bool) {
    if (destroyed_) return;  // already released by its scene
    Transform* parent = transform_.parent();
    if (parent) {
        scene_->RemoveRoot(*this);
        Scene& target = parent->gameObject().scene();
        if (&target != scene_) {
            // The whole subtree follows its new parent into that scene.
            Walk(true, [&](GameObject& go) {
                auto owned = go.scene_->Release(go);
                if (owned) target.Adopt(std::move(owned));
                return true;
            });
        }
    } else {
        scene_->AddRoot(*this);
    }
    RefreshActive(parent ? parent->gameObject().activeInHierarchy_ : true);
}

}  // namespace gb::engine::scene
