/*
 * Builds and tears down a scene's container, and holds the table of installer factories by name. A
 * run creates the container, then creates, injects and runs each named installer in list order,
 * then injects the scene's objects and starts the container. Bindings must be in place before the
 * objects that ask for them are injected, so this order matters.
 */
#include "engine/di/SceneContext.h"

#include "engine/core/Log.h"
#include "engine/di/InstallerRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace gb::engine::di {
namespace {
std::map<std::string, InstallerRegistry::Factory, std::less<>>& Factories() {
    // Built on first call, so Register() can be used during static initialization of other source
    // files.
    static std::map<std::string, InstallerRegistry::Factory, std::less<>> factories;
    return factories;
}
}  // namespace

void InstallerRegistry::Register(const std::string& name, Factory factory) {
    // Registering a name again replaces the earlier factory.
    Factories().insert_or_assign(name, std::move(factory));
}

std::unique_ptr<Installer> InstallerRegistry::Create(std::string_view name) {
    auto it = Factories().find(name);
    if (it == Factories().end()) throw InvalidOperationError("Installer " + std::string(name) + " is not registered");
    return it->second();
}

// Does nothing more if OnDestroy() already ran, since container_ is null by then.
SceneContext::~SceneContext() { OnDestroy(); }

void SceneContext::Run() { RunWith(gameObject().scene().roots()); }

void SceneContext::RunWith(const std::vector<scene::GameObject*>& objects) {
    if (container_) return;
    Containers& containers = Containers::Of(gameObject().world());
    if (root && containers.application()) throw InvalidOperationError("There is already an application container");
    // A context that is not root gets whatever application container exists now, or no parent if
    // the root context has not run yet.
    container_ = std::make_unique<Container>(containers, root ? nullptr : containers.application());
    container_->SetScene(&gameObject().scene());
    if (root) containers.SetApplication(container_.get());
    for (const auto& name : installers) {
        // Each installer finishes its bindings before the next one is created, so a later one can
        // build on an earlier one's.
        installed_.push_back(InstallerRegistry::Create(name));
        Installer& installer = *installed_.back();
        container_->Inject(installer, nullptr, name);
        installer.InstallBindings();
    }
    for (scene::GameObject* object : objects) container_->InjectGameObject(*object);
    container_->Start();
}

void SceneContext::RunContextsOf(scene::Scene& scene, const std::vector<scene::GameObject*>& roots) {
    (void)scene;
    for (scene::GameObject* root : roots) {
        for (SceneContext* context : root->GetComponentsInChildren<SceneContext>(true)) {
            // The scene's objects are still under the builder's holder: inject those.
            if (context->autoRun) context->RunWith(roots);
        }
    }
}

void SceneContext::OnDestroy() {
    if (!container_) return;
    container_->Dispose();
    // The container goes before the installers, so they are still alive while it is disposed and
    // destroyed.
    container_.reset();
    installed_.clear();
}

}  // namespace gb::engine::di
