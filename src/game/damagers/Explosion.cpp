/*
 * Resolves one attack at once, after placing an optional visual effect in the same scene with the
 * blast's own position and rotation. The effect has no bearing on the result returned.
 */
#include "game/damagers/Explosion.h"

#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Resources.h"

namespace gb::damagers {

attacks::AttackResult Explosion::Explode() {
    if (!explosionFx.empty()) {
        if (auto fx = engine::scene::Resources::LoadTemplate(explosionFx)) {
            engine::scene::InstantiateOptions options;
            options.scene = &gameObject().scene();
            options.position = transform().position();
            options.rotation = transform().rotation();
            auto& made = engine::scene::Instantiate(*fx, options);
            // Faces the way the camera looks, so the flat effect is seen face on.
            if (auto* camera = engine::render::Camera::Main(gameObject().world()))
                made.transform().LookAt(made.transform().position() + camera->transform().forward());
        } else {
            // A missing effect is logged rather than thrown, so the attack below still takes
            // place.
            engine::core::Log::Error("The explosion effect " + explosionFx + " wasn't found");
        }
    }
    return resolver->Resolve();
}

}  // namespace gb::damagers
