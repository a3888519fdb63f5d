#pragma once
#include <memory>
#include <unordered_map>

#include "engine/core/Error.h"
#include "engine/core/TypeName.h"
#include "engine/di/Container.h"
#include "engine/di/SceneContext.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Scene.h"

namespace gb::tools {

// A scene behaviour that application services and commands can be given. When it is created it
// binds itself under its own type T in the application container (the root of the container
// chain that injects it), then receives its own members.
//
// The binding hands out the live view only: once the view is destroyed it resolves to nothing
// ("Unable to resolve"), and a newer view of the type takes it over. A service that outlives the
// scene should therefore resolve the view when it uses it instead of keeping the pointer
// (di::Lazy keeps the first object it gets).
//
// A view that needs members overrides Inject and calls InjectableView<T>::Inject first; one that
// overrides Awake calls InjectableView<T>::Awake first.
template <class T>
class InjectableView : public engine::scene::Behaviour {
public:
    void Inject(engine::di::Injector& in) override { Register(in.container()); }

    // Scene loading and template copies inject before anything wakes; a view added to a scene
    // by hand asks its scene's container here instead.
    void Awake() override {
        if (registeredIn_) return;
        engine::di::Container* own = SceneContainer();
        if (!own) throw InvalidOperationError(TypeName<T>() + " has no container to register in");
        own->Inject(static_cast<T&>(*this));
    }

    ~InjectableView() override {
        auto& views = Views();
        if (auto it = views.find(registeredIn_); it != views.end() && !it->second.alive()) views.erase(it);
    }

private:
    using Container = engine::di::Container;

    // The live view of T per application container.
    static std::unordered_map<const Container*, engine::scene::Ref<T>>& Views() {
        static auto* views = new std::unordered_map<const Container*, engine::scene::Ref<T>>();  // outlives every view
        return *views;
    }

    void Register(Container& injecting) {
        Container* app = &injecting;
        while (app->parent()) app = app->parent();
        // The newest view wins: a replacement (a rebuilt arena) is made before the old one is gone.
        Views()[app] = static_cast<T*>(this);
        registeredIn_ = app;
        if (app->HasBinding(typeid(T))) return;
        app->template Bind<T>()
            .template FromMethod<T>([](Container& owner) {
                auto it = Views().find(&owner);
                T* live = it == Views().end() ? nullptr : it->second.get();
                return std::shared_ptr<T>(live, [](T*) {});  // the scene owns the view
            })
            .AsTransient();
    }

    Container* SceneContainer() const {
        for (engine::scene::GameObject* root : gameObject().scene().roots())
            for (auto* context : root->GetComponentsInChildren<engine::di::SceneContext>(true))
                if (context->container()) return context->container();
        return nullptr;
    }

    const Container* registeredIn_ = nullptr;
};

}  // namespace gb::tools
