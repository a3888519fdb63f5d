/*
 * Maps contracts to objects and runs those objects from Start to Dispose. ResolveRaw finds a row
 * through index_, walking up the parents, and Get makes or reuses the object behind it and casts
 * it to the contract. Start joins the world's Containers, makes the non-lazy objects, initializes
 * services and gathers the ones to tick; Dispose leaves the world, disposes what exists and
 * releases it. Ownership sits in the providers and created_, while the tick lists hold plain
 * pointers.
 */
#include "engine/di/Container.h"

#include <algorithm>
#include <set>

#include "engine/core/ForEachOfSnapshot.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Resources.h"
#include "engine/scene/World.h"

namespace gb::engine::di {
Container::Container(Container* parent) : parent_(parent) {
    if (parent) containers_ = parent->containers_;
}

// The link stays empty unless a shared_ptr already owns the Containers, and world() would then
// throw.
Container::Container(Containers& containers, Container* parent)
    : parent_(parent), containers_(containers.weak_from_this()) {}

Container::~Container() { Dispose(); }

scene::World& Container::world() const {
    auto containers = containers_.lock();
    if (!containers) throw InvalidOperationError("The container belongs to no world");
    return containers->world();
}

scene::Scene* Container::scene() const {
    // Without a scene set by SetScene, the world's active scene is looked up on each call; a
    // container with no world gives null.
    if (scene_) return scene_;
    auto containers = containers_.lock();
    return containers ? containers->world().activeScene() : nullptr;
}

std::string Container::UnableToResolve(const std::string& type, const std::string& forType, const Id& id) {
    std::string text = "Unable to resolve '" + type + "'";
    if (!id.empty()) text += " with id '" + id.str() + "'";
    if (!forType.empty()) text += " while building object with type '" + forType + "'";
    return text;
}

void Injector::Fail(const std::string& memberType) {
    throw InvalidOperationError(Container::UnableToResolve(memberType, targetType_, nextId_));
}

void Container::AddBinding(Binding binding) {
    binding.order = nextOrder_++;
    // Positions stay valid when bindings_ reallocates, and rows are never removed.
    index_[binding.contract].push_back(bindings_.size());
    bindings_.push_back(std::move(binding));
}

// Creates nothing, and unlike ResolveRaw accepts several matching bindings.
bool Container::HasBinding(const std::type_info& contract, const Id& id) const {
    for (const Container* c = this; c; c = c->parent_) {
        auto it = c->index_.find(std::type_index(contract));
        if (it == c->index_.end()) continue;
        for (std::size_t i : it->second)
            if (c->bindings_[i].id == id) return true;
    }
    return false;
}

// A null owner means the caller takes a plain pointer, so a new transient object must be kept in
// created_; otherwise the caller shares it.
void* Container::Get(Binding& b, std::shared_ptr<void>* owner) {
    Provider& p = *b.provider;
    if (!p.create || !b.cast)
        throw InvalidOperationError("Binding of " + std::string(b.contract.name()) + " has no implementation");
    std::shared_ptr<void> object;
    if (p.scope == Scope::Single && p.instance) {
        object = p.instance;
    } else {
        // If A needs B and B needs A, the second request for A finds the flag set and throws
        // instead of recursing without end. This holds for transient objects too.
        if (p.creating) throw InvalidOperationError("Circular dependency while creating " + p.implName);
        p.creating = true;
        try {
            object = p.create(*this, nullptr);
        } catch (...) {
            // Left set, the flag would make the next attempt report a circular dependency that
            // isn't there.
            p.creating = false;
            throw;
        }
        p.creating = false;
        // The factory has returned, so dependencies kept by this container while it ran are
        // already in created_, ahead of this object. Releasing from the back therefore frees the
        // dependent first.
        if (p.scope == Scope::Single) p.instance = object;
        // A transient object handed out as a plain pointer has no other owner: the
        // container keeps it for its own lifetime.
        if (p.scope == Scope::Single || !owner) created_.push_back(object);
    }
    if (owner) *owner = object;
    return b.cast(object.get());
}

void* Container::ResolveRaw(const std::type_info& contract, const Id& id, std::shared_ptr<void>* owner) {
    for (Container* c = this; c; c = c->parent_) {
        auto it = c->index_.find(std::type_index(contract));
        if (it == c->index_.end()) continue;
        Binding* match = nullptr;
        for (std::size_t i : it->second) {
            Binding& b = c->bindings_[i];
            // A request without an id matches just the bindings without one.
            if (!(b.id == id)) continue;
            // The scan goes on after a hit to catch duplicates: two rows with id "a" throw, but
            // "a" and "b" don't clash.
            if (match)
                throw InvalidOperationError("Found multiple matches when only one was expected for type '" +
                                            TypeNameOf(contract) + "'");
            match = &b;
        }
        // The object is made by the container that holds the binding, so a service bound in the
        // parent gets its dependencies from the parent, not from the child that asked.
        if (match) return c->Get(*match, owner);
    }
    return nullptr;
}

// Ids are ignored, and this container's bindings come before the parents'. Each call makes new
// transient objects, kept until their container is disposed.
std::vector<void*> Container::ResolveAllRaw(const std::type_info& contract) {
    std::vector<void*> out;
    for (Container* c = this; c; c = c->parent_) {
        auto it = c->index_.find(std::type_index(contract));
        if (it == c->index_.end()) continue;
        for (std::size_t i : it->second) out.push_back(c->Get(c->bindings_[i], nullptr));
    }
    return out;
}

template <class L>
std::vector<L*> Container::OwnOf() {
    std::vector<L*> out;
    std::set<void*> seen;
    // Parents are left out, as they initialize and tick their own services.
    auto it = index_.find(std::type_index(typeid(L)));
    if (it == index_.end()) return out;
    for (std::size_t i : it->second) {
        auto* p = static_cast<L*>(Get(bindings_[i], nullptr));
        // An object bound to L by two rows is listed once, so it isn't initialized or ticked
        // twice.
        if (seen.insert(p).second) out.push_back(p);
    }
    return out;
}

void Container::InjectGameObject(scene::GameObject& root) {
    root.Walk(true, [&](scene::GameObject& go) {
        // Iterates over a copy, since an Inject may add or remove components; the shared pointers
        // keep each one alive meanwhile.
        for (auto& c : std::vector<std::shared_ptr<scene::Component>>(go.components())) {
            Injector injector(*this, nullptr, DynamicTypeName(*c));
            c->Inject(injector);
        }
        return true;
    });
}

scene::GameObject& Container::InstantiatePrefab(const scene::Template& source, scene::InstantiateOptions options) {
    // The caller's hook runs after injection, so it sees components with their members filled.
    auto previous = std::move(options.beforeActivate);
    options.beforeActivate = [this, previous](scene::GameObject& root) {
        InjectGameObject(root);
        if (previous) previous(root);
    };
    // The container's scene is just a default; a scene or parent given by the caller wins.
    if (!options.scene && !options.parent) options.scene = scene();
    return scene::Instantiate(source, options);
}

scene::GameObject& Container::InstantiatePrefab(std::string_view resourcePath, scene::InstantiateOptions options) {
    auto source = scene::Resources::LoadTemplate(resourcePath);
    if (!source) throw InvalidOperationError("Template " + std::string(resourcePath) + " wasn't found");
    return InstantiatePrefab(*source, std::move(options));
}

void Container::Start() {
    if (started_) return;
    started_ = true;
    if (auto containers = containers_.lock()) containers->Add(*this);
    for (std::size_t i = 0; i < bindings_.size(); ++i)
        if (bindings_[i].provider->nonLazy) Get(bindings_[i], nullptr);
    // Gathering resolves lazy bindings as well, and the whole list exists before the first
    // Initialize runs.
    for (IInitializable* init : OwnOf<IInitializable>()) init->Initialize();
    // Objects that joined while the services were made keep their places after the bound ones.
    auto bound = OwnOf<ITickable>();
    // With x added early and a and b bound, the order becomes a, b, x.
    tickables_.insert(tickables_.begin(), bound.begin(), bound.end());
    lateTickables_ = OwnOf<ILateTickable>();
}

void Container::AddTickable(ITickable& tickable) {
    // Dispose has already cleared the list, so a later pointer would never be dropped.
    if (!disposed_) tickables_.push_back(&tickable);
}

void Container::RemoveTickable(ITickable& tickable) {
    std::erase(tickables_, &tickable);
}

void Container::Tick() {
    // A tick may dispose this very container: a snapshot, checked before each call.
    core::ForEachOfSnapshot<32>(tickables_, [this](ITickable* t) {
        if (disposed_) return;
        // One that left during this tick may be gone already.
        if (std::find(tickables_.begin(), tickables_.end(), t) == tickables_.end()) return;
        // A failing service is logged and the rest still tick; only types derived from
        // std::exception are caught.
        try {
            t->Tick();
        } catch (const std::exception& e) {
            core::Log::Exception(e);
        }
    });
}

void Container::LateTick() {
    // Needs no membership check like Tick's: this list changes just in Start and Dispose, and
    // Dispose sets disposed_.
    core::ForEachOfSnapshot<32>(lateTickables_, [this](ILateTickable* t) {
        if (disposed_) return;
        try {
            t->LateTick();
        } catch (const std::exception& e) {
            core::Log::Exception(e);
        }
    });
}

void Container::Dispose() {
    if (disposed_) return;
    // Set first, so a service that calls Dispose again from its own Dispose returns at once.
    disposed_ = true;
    if (auto containers = containers_.lock()) containers->Remove(*this);
    tickables_.clear();
    lateTickables_.clear();
    // In a container that never started, objects are released without their IDisposable being
    // called.
    if (started_) {
        // Only what exists is disposed; nothing is created for it.
        std::set<void*> seen;
        auto it = index_.find(std::type_index(typeid(IDisposable)));
        if (it != index_.end()) {
            for (std::size_t i : it->second) {
                Binding& b = bindings_[i];
                // Transient objects are skipped, as their provider keeps no reference to them.
                if (b.provider->scope != Scope::Single || !b.provider->instance) continue;
                auto* d = static_cast<IDisposable*>(b.cast(b.provider->instance.get()));
                if (!seen.insert(d).second) continue;
                try {
                    d->Dispose();
                } catch (const std::exception& e) {
                    core::Log::Exception(e);
                }
            }
        }
    }
    // Providers let go first, so popping created_ from the back sets the order: A, B, C go as C,
    // B, A unless something else shares them.
    for (auto& b : bindings_) b.provider->instance.reset();
    while (!created_.empty()) created_.pop_back();
}

}  // namespace gb::engine::di
