#pragma once
#include "engine/di/SceneContext.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace gb::tools {

// Runs its scene's container when created, for scenes whose context waits to be run.
class StartSceneLoader : public engine::scene::Behaviour {
public:
    engine::scene::Ref<engine::di::SceneContext> sceneContext;

    template <class V>
    static void Reflect(V& v) {
        v("sceneContext", &StartSceneLoader::sceneContext);
    }

    void Awake() override;
};

}  // namespace gb::tools
