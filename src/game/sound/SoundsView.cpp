/*
 * Builds the pool of one-shot objects on waking and lends one out for each sound. The object gets
 * a callback that hands it back through Return when it is done. Awake needs the container from
 * Inject; without it or the template there is no pool, and PlayOneShot returns false.
 */
#include "game/sound/SoundsView.h"

#include "engine/core/Log.h"
#include "engine/di/Container.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Resources.h"
#include "game/sound/SoundObject.h"

namespace gb::sound {

void SoundsView::Inject(engine::di::Injector& in) {
    in(container_);
}

void SoundsView::Awake() {
    auto source = engine::scene::Resources::LoadTemplate(soundPrefab);
    if (!source || !container_) {
        engine::core::Log::Error("The sound template " + soundPrefab + " is missing; the game plays no sounds");
        return;
    }
    pool_ = std::make_unique<engine::di::GameObjectPool>(
        *container_, std::move(source),
        engine::di::PoolSettings{kInitialPoolSize, kMaxPoolSize, engine::di::PoolSettings::Growth::OneAtATime},
        &gameObject().transform());
}

bool SoundsView::PlayOneShot(std::shared_ptr<const engine::audio::AudioClip> clip, float volume, float pitch,
                             float delay, float duration) {
    if (!pool_) return false;
    engine::scene::GameObject& object = pool_->Spawn(&gameObject().transform());
    auto* sound = object.GetComponent<SoundObject>();
    if (!sound) {
        // Given back before reporting failure, otherwise each failed call would keep one pooled
        // object in use.
        pool_->Despawn(object);
        engine::core::Log::Error("The sound template " + soundPrefab + " has no SoundObject");
        return false;
    }
    // Counted only once a SoundObject is found, so failed calls leave Played unchanged.
    ++played_;
    sound->Play(std::move(clip), volume, pitch, delay, duration, [this](SoundObject& done) { Return(done); });
    return true;
}

void SoundsView::Return(SoundObject& sound) {
    if (pool_) pool_->Despawn(sound.gameObject());
}

}  // namespace gb::sound
