#pragma once
#include <functional>
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace gb::sound {

// One playing one-shot: hands itself back when its source has stopped or has played `duration`
// seconds. The source keeps the time, so the count runs in step with what is heard.
class SoundObject : public engine::scene::Behaviour {
public:
    using Finished = std::function<void(SoundObject&)>;

    engine::scene::Ref<engine::audio::AudioSource> audioSource;

    template <class V>
    static void Reflect(V& v) {
        v("audioSource", &SoundObject::audioSource);
    }

    // A duration below 0 or past the clip's end plays the whole clip.
    void Play(std::shared_ptr<const engine::audio::AudioClip> clip, float volume, float pitch, float delay,
              float duration, Finished finished);
    // Seconds of sound left (the delay not counted).
    float time() const;

    void Update() override;

private:
    void Finish();

    float duration_ = 0;
    Finished finished_;
};

}  // namespace gb::sound
