#pragma once
#include <memory>
#include <string>

#include "engine/app/HapticSource.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/di/GameObjectPool.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace gb::engine::audio {
class AudioMixer;
}
namespace gb::engine::di {
class Container;
class Injector;
}  // namespace gb::engine::di

namespace gb::sound {

class SoundObject;

// The copy of the "Sounds" template the sound module plays through: the music source, the
// haptics, and a pool of one-shot objects made from `soundPrefab` that go back to the pool when
// their sound ends.
class SoundsView : public engine::scene::Behaviour {
public:
    static constexpr int kInitialPoolSize = 8;
    static constexpr int kMaxPoolSize = 32;

    engine::scene::Ref<engine::audio::AudioSource> audioSource;  // the music
    engine::scene::Ref<engine::app::HapticSource> haptics;
    std::string soundPrefab;  // template of a SoundObject

    template <class V>
    static void Reflect(V& v) {
        v("audioSource", &SoundsView::audioSource);
        v("haptics", &SoundsView::haptics);
        v("soundPrefab", &SoundsView::soundPrefab);
    }

    void Inject(engine::di::Injector& in) override;
    void Awake() override;

    engine::audio::AudioMixer* Mixer() const { return audioSource ? audioSource->mixer() : nullptr; }
    // Starts a pooled one-shot; false when the template is missing.
    bool PlayOneShot(std::shared_ptr<const engine::audio::AudioClip> clip, float volume, float pitch, float delay,
                     float duration);
    // One-shots sounding now, and started since the game began.
    int Playing() const { return pool_ ? pool_->pool().NumActive() : 0; }
    int Played() const { return played_; }
    int Pooled() const { return pool_ ? pool_->pool().NumInactive() : 0; }

private:
    void Return(SoundObject& sound);

    engine::di::Container* container_ = nullptr;
    std::unique_ptr<engine::di::GameObjectPool> pool_;
    int played_ = 0;
};

}  // namespace gb::sound
