#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/Error.h"
#include "engine/core/TypeName.h"
#include "engine/di/Args.h"
#include "engine/di/Containers.h"
#include "engine/di/Id.h"
#include "engine/di/Interfaces.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/World.h"

namespace gb::engine::scene {
class GameObject;
class Scene;
struct Template;
}  // namespace gb::engine::scene

namespace gb::engine::di {

template <class... Contracts>
class BindingBuilder;
class Injector;

enum class Scope { Transient, Single };

// The dependency-injection container. Bindings map contracts (types, optionally with
// an id) to providers; objects name their members in `Inject(Injector&)`. Containers
// chain to a parent: the application container, then one per scene.
//
// Resolution order. A contract and id are looked up in this container, then in each parent
// in turn; the first container that binds them answers, and two matching bindings in that
// container are an error. Injection matches the extra arguments a caller hands in (a fired
// signal's values, spawn parameters) by type first, each used once, before resolving; a
// Lazy member resolves on first use. ResolveAll gathers every binding here and in the parents.
//
// Lifetimes. AsSingle makes one object per binding on first resolution (at Start for
// NonLazy), owned by the container; a transient object handed out as a plain pointer is kept
// by the container too, one handed out shared belongs to the caller. Start creates the
// non-lazy bindings, then calls IInitializable in binding order; ITickable and ILateTickable
// run every frame from then on; Dispose calls IDisposable in binding order on what was made,
// then releases the objects newest first. A scene's container is disposed when its scene
// unloads, the application container when the game closes.
//
// Reaching it. There is no current container: the application container is
// Containers::Of(world).application(); a scene's container belongs to its SceneContext; objects
// and installers are given the container that injects them (Injector::container()). A container
// of a world links to it weakly: it may outlive the world (it is then no longer ticked).
//
// Threads. Binding, resolving, ticking and disposing are main-thread work; a container is
// not locked. Services that do work on worker threads hand results back with
// MainThread::Post.
class Container {
public:
    // Makes the object a provider hands out, already injected.
    using Factory = std::function<std::shared_ptr<void>(Container&, Args*)>;

    struct Provider {
        Factory create;
        Scope scope = Scope::Transient;
        bool nonLazy = false;
        std::string implName;
        std::shared_ptr<void> instance;
        bool creating = false;
    };
    struct Binding {
        std::type_index contract;
        Id id;
        std::shared_ptr<Provider> provider;
        void* (*cast)(void*) = nullptr;  // from the provider's object to the contract
        int order = 0;
    };

    // A container of its own (tests, tools), or a child that joins its parent's world.
    explicit Container(Container* parent = nullptr);
    // A container of a world: started, it is ticked with the world's other containers.
    explicit Container(Containers& containers, Container* parent = nullptr);
    ~Container();
    Container(const Container&) = delete;
    Container& operator=(const Container&) = delete;

    Container* parent() const { return parent_; }
    // The world this container makes objects in; an InvalidOperationError for one of its own.
    scene::World& world() const;
    // The scene new objects of FromNewComponentOnNewGameObject go to (default: the active scene).
    void SetScene(scene::Scene* scene) { scene_ = scene; }
    scene::Scene* scene() const;

    template <class... Contracts>
    BindingBuilder<Contracts...> Bind();
    template <class T>
    auto BindInterfacesTo();
    template <class T>
    auto BindInterfacesAndSelfTo();

    template <class T>
    T* TryResolve(const Id& id = {}) {
        return static_cast<T*>(ResolveRaw(typeid(T), id, nullptr));
    }
    template <class T>
    T& Resolve(const Id& id = {}) {
        if (T* t = TryResolve<T>(id)) return *t;
        throw InvalidOperationError(UnableToResolve(TypeName<T>(), "", id));
    }
    template <class T>
    std::shared_ptr<T> ResolveShared(const Id& id = {}) {
        std::shared_ptr<void> owner;
        T* t = static_cast<T*>(ResolveRaw(typeid(T), id, &owner));
        if (!t) throw InvalidOperationError(UnableToResolve(TypeName<T>(), "", id));
        return std::shared_ptr<T>(owner, t);
    }
    // Every binding of T here and in the parents, in binding order.
    template <class T>
    std::vector<T*> ResolveAll() {
        std::vector<T*> out;
        for (void* p : ResolveAllRaw(typeid(T))) out.push_back(static_cast<T*>(p));
        return out;
    }
    bool HasBinding(const std::type_info& contract, const Id& id = {}) const;

    // A new T, injected; not bound. `args` are matched to its members by type first.
    template <class T>
    std::shared_ptr<T> Instantiate(Args* args = nullptr) {
        auto object = std::make_shared<T>();
        Inject(*object, args, TypeName<T>());
        return object;
    }
    template <class T>
    void Inject(T& object, Args* args = nullptr, const std::string& typeName = TypeName<T>());
    // Injects every component of the object and its descendants, inactive ones included.
    void InjectGameObject(scene::GameObject& root);
    // Instantiates a template with every behaviour injected before it wakes.
    scene::GameObject& InstantiatePrefab(const scene::Template& source, scene::InstantiateOptions options = {});
    scene::GameObject& InstantiatePrefab(std::string_view resourcePath, scene::InstantiateOptions options = {});
    // A new scene object carrying a new, injected T, woken after injection.
    template <class T>
    T& InstantiateComponentOnNewGameObject(const std::string& name = TypeName<T>());

    // Creates the non-lazy bindings, then initializes, in binding order.
    void Start();
    void Tick();
    // Ticks an object that has no ITickable binding (a transient service joining when it is
    // made) after the bound ones, until it leaves; it must leave before it is destroyed.
    void AddTickable(ITickable& tickable);
    void RemoveTickable(ITickable& tickable);
    void LateTick();
    // Disposes (binding order), then releases what it created, newest first. Idempotent.
    void Dispose();
    bool started() const { return started_; }

    static std::string UnableToResolve(const std::string& type, const std::string& forType, const Id& id);

    // Used by the binding builders.
    void AddBinding(Binding binding);
    Binding& BindingAt(std::size_t index) { return bindings_.at(index); }
    std::size_t BindingCount() const { return bindings_.size(); }
    void* ResolveRaw(const std::type_info& contract, const Id& id, std::shared_ptr<void>* owner);
    std::vector<void*> ResolveAllRaw(const std::type_info& contract);

private:
    void* Get(Binding& b, std::shared_ptr<void>* owner);
    template <class L>
    std::vector<L*> OwnOf();

    Container* parent_;
    std::weak_ptr<Containers> containers_;
    scene::Scene* scene_ = nullptr;
    std::unordered_map<std::type_index, std::vector<std::size_t>> index_;
    std::vector<Binding> bindings_;
    std::vector<std::shared_ptr<void>> created_;
    std::vector<ITickable*> tickables_;
    std::vector<ILateTickable*> lateTickables_;
    bool started_ = false;
    bool disposed_ = false;
    int nextOrder_ = 0;
};

}  // namespace gb::engine::di

#include "engine/di/BindingBuilder.h"
#include "engine/di/BindingBuilderImpl.h"
#include "engine/di/Injector.h"
#include "engine/di/InjectorImpl.h"

namespace gb::engine::di {

template <class... Contracts>
BindingBuilder<Contracts...> Container::Bind() {
    return BindingBuilder<Contracts...>(*this);
}

namespace detail {
template <class T, class... I>
auto BindList(Container& c, Interfaces<I...>*) {
    return c.Bind<I...>().template To<T>();
}
template <class T, class... I>
auto BindListAndSelf(Container& c, Interfaces<I...>*) {
    return c.Bind<I..., T>().template To<T>();
}
template <class T>
using InterfacesOf = typename T::Interfaces;
}  // namespace detail

template <class T>
auto Container::BindInterfacesTo() {
    return detail::BindList<T>(*this, static_cast<detail::InterfacesOf<T>*>(nullptr));
}

template <class T>
auto Container::BindInterfacesAndSelfTo() {
    return detail::BindListAndSelf<T>(*this, static_cast<detail::InterfacesOf<T>*>(nullptr));
}

template <class T>
void Container::Inject(T& object, Args* args, const std::string& typeName) {
    if constexpr (requires(T& t, Injector& in) { t.Inject(in); }) {
        Injector injector(*this, args, typeName);
        object.Inject(injector);
    }
}

template <class T>
T& Container::InstantiateComponentOnNewGameObject(const std::string& name) {
    scene::World& world = this->world();
    scene::GameObject& go = world.CreateGameObject(name, scene());
    go.SetActive(false);
    T& component = go.AddComponent<T>();
    try {
        Inject(component, nullptr, TypeName<T>());
    } catch (...) {
        world.DestroyImmediate(go);  // never woke: no half-made object stays behind
        throw;
    }
    go.SetActive(true);
    return component;
}

template <class T>
T& Lazy<T>::Value() {
    if (!value_) {
        if (!container_) throw InvalidOperationError("Lazy member of type " + TypeName<T>() + " was never injected");
        value_ = &container_->Resolve<T>(id_);
    }
    return *value_;
}

}  // namespace gb::engine::di
