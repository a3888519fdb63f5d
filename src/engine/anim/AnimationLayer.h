#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "engine/anim/ClipRef.h"
#include "engine/anim/LinearMixer.h"

namespace gb::engine::anim {

class AnimationPlayer;

// Plays one thing at a time on its player: a clip or a mixer. Asking for the clip (or mixer) that
// is playing changes nothing; anything else replaces it at once. A clip's markers fire as its play
// time passes them, each once per pass even when one frame steps over several; a clip that does not
// loop then fires `onEnd` and holds its last pose (it stays the current clip, no longer playing).
class AnimationLayer {
public:
    explicit AnimationLayer(AnimationPlayer& player) : player_(player) {}
    AnimationLayer(const AnimationLayer&) = delete;
    AnimationLayer& operator=(const AnimationLayer&) = delete;

    // Plays the clip from its start; false (and nothing changes) while that clip is playing.
    bool Play(const ClipRef& clip);
    // Plays the mixer; false while it is playing.
    bool Play(LinearMixer& mixer);
    void Stop();

    bool IsPlaying() const { return playing_; }
    // The clip's or the mixer's name; empty when nothing was played since the last Stop.
    const std::string& CurrentName() const;
    // The current clip (also after it ended), or nullptr for a mixer or nothing.
    const AnimationClip* CurrentClip() const { return clip_.clip.get(); }
    const LinearMixer* CurrentMixer() const { return mixer_; }
    // Seconds since the current clip or mixer started; a looping clip's time within its lap.
    float Time() const { return time_; }

    std::function<void(const AnimationClip&, const ClipMarker&)> onMarker;
    std::function<void(const AnimationClip&)> onEnd;

    // Moves the play time on and poses the player's objects; called in the frame's animation stage.
    void Advance(float seconds);

private:
    void AdvanceClip(float seconds);
    // Fires the markers in [from, to) (or [from, to] when `closed`); false when a callback played something else.
    bool FireMarkers(float from, float to, bool closed);

    AnimationPlayer& player_;
    ClipRef clip_;
    LinearMixer* mixer_ = nullptr;
    float time_ = 0;
    bool playing_ = false;
    std::uint32_t generation_ = 0;  // changes with every Play and Stop
};

}  // namespace gb::engine::anim
