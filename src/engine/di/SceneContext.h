#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/di/Container.h"
#include "engine/di/Installer.h"
#include "engine/scene/Behaviour.h"

namespace gb::engine::di {

// The container of one scene. When its scene has been built, and before anything in
// it wakes up, it installs the named installers, injects every object of the scene and
// starts the container. The root context's container is the application container;
// every other context's container is its child (Containers::Of(world).application() finds it).
// Disposed with the scene.
class SceneContext : public scene::Behaviour {
public:
    std::vector<std::string> installers;
    bool root = false;     // the application container
    bool autoRun = true;   // false: waits for Run() (a scene loader behaviour)

    template <class V>
    static void Reflect(V& v) {
        v("installers", &SceneContext::installers);
        v("root", &SceneContext::root);
        v("autoRun", &SceneContext::autoRun);
    }

    ~SceneContext() override;

    // Installs, injects the scene and starts; once.
    void Run();
    bool HasRun() const { return container_ != nullptr; }
    Container* container() const { return container_.get(); }

    // Runs the auto-run contexts among a freshly built scene's objects (a world hook).
    static void RunContextsOf(scene::Scene& scene, const std::vector<scene::GameObject*>& roots);

    void OnDestroy() override;

private:
    void RunWith(const std::vector<scene::GameObject*>& objects);
    std::vector<std::unique_ptr<Installer>> installed_;
    std::unique_ptr<Container> container_;
};

}  // namespace gb::engine::di
