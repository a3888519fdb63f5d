#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/ClipRef.h"
#include "game/cars/AnimationMarker.h"
#include "game/tools/Event.h"

namespace gb::cars {

// A one-shot clip of a car (attack, death) and the two callback lists its playback invokes:
// `OnStart` at the clip's "OnStart" marker (at once when it has none) and `OnEnd` at its "OnEnd"
// marker (at its end when it has none).
//   "attack": { "clip": "Animations/CarAttack" }
// `name`, `length` and `markers` are the clip's (taken by `TakeTimingFromClip`); code may change them
// to retime the playback, which then plays a copy of the clip with that timing. Without a clip the
// playback is timing only.
struct CharacterAnimation {
    engine::anim::ClipRef clip;
    std::string name;
    float length = 0.5f;
    std::vector<AnimationMarker> markers;

    tools::Event<> OnStart;
    tools::Event<> OnEnd;

    // Seconds from the start at which each list is invoked, clamped to the clip.
    float StartTime() const { return MarkerTime("OnStart", 0); }
    float EndTime() const { return MarkerTime("OnEnd", length); }
    bool HasMarker(std::string_view marker) const;

    template <class V>
    static void Reflect(V& v) {
        v("clip", &CharacterAnimation::clip);
    }

    // Copies the clip's name, length and markers into this animation's timing.
    void TakeTimingFromClip();
    // The clip to play: the loaded one while the timing is still its own, else one made to this timing.
    const engine::anim::ClipRef& Playable();

private:
    float MarkerTime(std::string_view marker, float fallback) const;
    bool Matches(const engine::anim::AnimationClip& candidate) const;

    engine::anim::ClipRef retimed_;
};

}  // namespace gb::cars
