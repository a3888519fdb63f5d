#pragma once
#include <functional>
#include <memory>
#include <string>
#include <type_traits>

#include "engine/core/Error.h"
#include "engine/core/TypeName.h"
#include "engine/di/Args.h"
#include "engine/di/Id.h"

namespace gb::engine::di {

class Container;

// One binding statement: `Bind<IFoo, IBar>().To<Foo>().AsSingle().NonLazy()`.
// The bindings exist from Bind() on; each call refines the statement's provider.
template <class... Contracts>
class BindingBuilder {
    using First = std::tuple_element_t<0, std::tuple<Contracts...>>;

public:
    explicit BindingBuilder(Container& container);

    // Objects of Impl, created by the container and injected.
    template <class Impl>
    BindingBuilder& To();
    // A given object; the container does not inject it again. Single.
    template <class Impl>
    BindingBuilder& FromInstance(std::shared_ptr<Impl> instance);
    // An object owned elsewhere that outlives the container.
    template <class Impl>
    BindingBuilder& FromInstance(Impl* instance) {
        return FromInstance(std::shared_ptr<Impl>(instance, [](Impl*) {}));
    }
    // Objects made by `method`, which receives the container.
    template <class Impl>
    BindingBuilder& FromMethod(std::function<std::shared_ptr<Impl>(Container&)> method);
    // The settings asset "<path>/<TypeName>" ("Settings/<TypeName>" for an empty path),
    // bound as the single instance and created when the container starts.
    BindingBuilder& FromResourceSettings(const std::string& path = "");
    // A new component of the bound type on a new scene object, injected before it wakes.
    template <class Impl = First>
    BindingBuilder& FromNewComponentOnNewGameObject();
    // The component of the bound type on a new copy of a template.
    template <class Impl = First>
    BindingBuilder& FromResourcePrefab(const std::string& path);

    BindingBuilder& WithId(const Id& id);
    BindingBuilder& AsSingle();
    BindingBuilder& AsCached() { return AsSingle(); }
    BindingBuilder& AsTransient();
    BindingBuilder& NonLazy();

private:
    template <class Impl>
    void SetImpl(std::function<std::shared_ptr<void>(Container&, Args*)> create);

    Container& container_;
    std::size_t first_;
};

}  // namespace gb::engine::di
