/*
 * Turns a bind chain into rows of the container's binding list. The constructor appends one row
 * per contract, all sharing one provider. The To and From methods go through SetImpl, which stores
 * a factory in that provider and a cast in each row, while the id, scope and NonLazy calls adjust
 * the same rows or the provider. Nothing is created here: the factories run once the container
 * resolves a contract or starts.
 */
#pragma once
// Template definitions of BindingBuilder; included by Container.h once Container is complete.
#include "engine/scene/GameObject.h"
#include "engine/scene/Resources.h"
#include "engine/scene/World.h"

namespace gb::engine::di {

template <class... Contracts>
BindingBuilder<Contracts...>::BindingBuilder(Container& container) : container_(container) {
    // An index is kept, not a reference, because later bindings can reallocate the list. With five
    // rows already present, two contracts take rows 5 and 6.
    first_ = container_.BindingCount();
    // Sharing the provider is what lets two contracts bound AsSingle give out the same object.
    auto provider = std::make_shared<Container::Provider>();
    (container_.AddBinding(Container::Binding{std::type_index(typeid(Contracts)), {}, provider, nullptr, 0}), ...);
    // A lone concrete contract is bound to itself at once, so a bare Bind works without To; a
    // later To or From call overwrites this factory. In other cases Container::Get throws until an
    // implementation is chosen.
    if constexpr (sizeof...(Contracts) == 1 && std::is_default_constructible_v<First> && !std::is_abstract_v<First>) {
        To<First>();
    }
}

template <class... Contracts>
template <class Impl>
void BindingBuilder<Contracts...>::SetImpl(std::function<std::shared_ptr<void>(Container&, Args*)> create) {
    // is_base_of alone would refuse plain values such as int bound to themselves.
    static_assert(((std::is_base_of_v<Contracts, Impl> || std::is_same_v<Contracts, Impl>) && ...),
                  "The implementation must derive from every contract");
    // The fold below visits the contracts in the order the constructor added them, so row and type
    // stay in step.
    std::size_t i = first_;
    auto assign = [&]<class C>(C*) {
        Container::Binding& b = container_.BindingAt(i++);
        // The void pointer must go back to Impl before it becomes C: with several bases, a
        // contract's address can differ from the object's. Each factory therefore has to return
        // the address of the Impl itself.
        b.cast = [](void* p) -> void* { return static_cast<C*>(static_cast<Impl*>(p)); };
        b.provider->create = create;
        b.provider->implName = TypeName<Impl>();
    };
    (assign(static_cast<Contracts*>(nullptr)), ...);
}

template <class... Contracts>
template <class Impl>
BindingBuilder<Contracts...>& BindingBuilder<Contracts...>::To() {
    SetImpl<Impl>([](Container& c, Args* args) -> std::shared_ptr<void> {
        // Impl is default-constructed and gets its members afterwards, so its constructor can't
        // use them yet.
        auto object = std::make_shared<Impl>();
        c.Inject(*object, args, TypeName<Impl>());
        return object;
    });
    return *this;
}

template <class... Contracts>
template <class Impl>
BindingBuilder<Contracts...>& BindingBuilder<Contracts...>::FromInstance(std::shared_ptr<Impl> instance) {
    if (!instance) throw ArgumentError("FromInstance needs an object for " + TypeName<First>());
    // The capture keeps the object alive with the provider, and the object is handed out without
    // being injected. Single scope lets Container::Dispose find it, since transient bindings are
    // passed over there.
    SetImpl<Impl>([instance](Container&, Args*) -> std::shared_ptr<void> { return instance; });
    return AsSingle();
}

template <class... Contracts>
template <class Impl>
BindingBuilder<Contracts...>& BindingBuilder<Contracts...>::FromMethod(
    std::function<std::shared_ptr<Impl>(Container&)> method) {
    SetImpl<Impl>([method](Container& c, Args*) -> std::shared_ptr<void> { return method(c); });
    return *this;
}

template <class... Contracts>
BindingBuilder<Contracts...>& BindingBuilder<Contracts...>::FromResourceSettings(const std::string& path) {
    // For a type named Rules, an empty path gives "Settings/Rules" and "Config" gives
    // "Config/Rules".
    std::string resource = (path.empty() ? std::string("Settings") : path) + "/" + TypeName<First>();
    SetImpl<First>([resource](Container&, Args*) -> std::shared_ptr<void> {
        auto asset = scene::Resources::Load<First>(resource);
        if (!asset) throw InvalidOperationError("Settings asset " + resource + " wasn't found");
        return asset;
    });
    // Being non-lazy, a missing asset throws at Start and not at some later first use.
    AsSingle();
    return NonLazy();
}

template <class... Contracts>
template <class Impl>
BindingBuilder<Contracts...>& BindingBuilder<Contracts...>::FromNewComponentOnNewGameObject() {
    SetImpl<Impl>([](Container& c, Args*) -> std::shared_ptr<void> {
        Impl& component = c.InstantiateComponentOnNewGameObject<Impl>();
        // Shares the component's existing ownership but points at the Impl, the address SetImpl's
        // cast expects.
        return std::shared_ptr<Impl>(component.shared_from_this(), &component);
    });
    return *this;
}

template <class... Contracts>
template <class Impl>
BindingBuilder<Contracts...>& BindingBuilder<Contracts...>::FromResourcePrefab(const std::string& path) {
    SetImpl<Impl>([path](Container& c, Args*) -> std::shared_ptr<void> {
        // Each run copies the whole template, so a transient binding makes another copy per
        // resolution.
        scene::GameObject& go = c.InstantiatePrefab(path);
        Impl* component = go.GetComponentInChildren<Impl>(true);
        if (!component) throw InvalidOperationError("Template " + path + " has no " + TypeName<Impl>());
        return std::shared_ptr<Impl>(component->shared_from_this(), component);
    });
    return *this;
}

template <class... Contracts>
BindingBuilder<Contracts...>& BindingBuilder<Contracts...>::WithId(const Id& id) {
    for (std::size_t i = 0; i < sizeof...(Contracts); ++i) container_.BindingAt(first_ + i).id = id;
    return *this;
}

template <class... Contracts>
BindingBuilder<Contracts...>& BindingBuilder<Contracts...>::AsSingle() {
    // One write covers every contract, because all the rows point to this provider.
    container_.BindingAt(first_).provider->scope = Scope::Single;
    return *this;
}

template <class... Contracts>
BindingBuilder<Contracts...>& BindingBuilder<Contracts...>::AsTransient() {
    container_.BindingAt(first_).provider->scope = Scope::Transient;
    return *this;
}

template <class... Contracts>
BindingBuilder<Contracts...>& BindingBuilder<Contracts...>::NonLazy() {
    container_.BindingAt(first_).provider->nonLazy = true;
    return *this;
}

}  // namespace gb::engine::di
