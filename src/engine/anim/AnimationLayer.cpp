/*
 * Keeps the play time of one clip or mixer and turns it into poses on the player. Advance moves
 * the time, adds weighted poses through the player's Pose, has Apply write them and, for a clip,
 * fires the markers passed. A marker callback may call Play or Stop in the middle of this; both
 * change generation_, which tells the interrupted code to leave the layer's new state alone.
 */
#include "engine/anim/AnimationLayer.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/AnimationPlayer.h"

namespace gb::engine::anim {
namespace {

float Wrap(float time, float length) {
    return length > 0 ? std::fmod(time, length) : 0;
}

}  // namespace

bool AnimationLayer::Play(const ClipRef& clip) {
    if (!clip) return false;
    if (playing_ && clip_.clip == clip.clip) return false;
    // Bind can throw, so it runs before any field changes: a failed Play leaves the layer as it
    // was.
    player_.Bind(clip);
    clip_ = clip;
    mixer_ = nullptr;
    time_ = 0;
    playing_ = true;
    ++generation_;
    player_.Pose(clip_, 0, 1);
    player_.Apply();
    return true;
}

bool AnimationLayer::Play(LinearMixer& mixer) {
    if (playing_ && mixer_ == &mixer) return false;
    // Weights needs ascending thresholds. The caller's own mixer is sorted and then kept by
    // pointer, so it has to outlive its play here.
    std::sort(mixer.clips.begin(), mixer.clips.end(),
              [](const MixerClip& a, const MixerClip& b) { return a.threshold < b.threshold; });
    for (const auto& each : mixer.clips) player_.Bind(each.clip);
    clip_ = {};
    mixer_ = &mixer;
    time_ = 0;
    playing_ = true;
    ++generation_;
    return true;
}

void AnimationLayer::Stop() {
    clip_ = {};
    mixer_ = nullptr;
    time_ = 0;
    playing_ = false;
    ++generation_;
}

const std::string& AnimationLayer::CurrentName() const {
    static const std::string kNone;
    if (mixer_) return mixer_->name;
    return clip_ ? clip_->name : kNone;
}

void AnimationLayer::Advance(float seconds) {
    if (!playing_) return;
    if (!mixer_) {
        AdvanceClip(seconds);
        return;
    }
    time_ += seconds;
    const LinearMixer::Blend blend = mixer_->Weights();
    if (blend.first < 0) return;
    const MixerClip& first = mixer_->clips[blend.first];
    // At a shared time of 3.5, a clip of length 1 is sampled at 0.5 and one of length 2 at 1.5.
    if (first.clip) player_.Pose(first.clip, Wrap(time_, first.clip->length), 1 - blend.weight);
    if (blend.second != blend.first && blend.weight > 0) {
        const MixerClip& second = mixer_->clips[blend.second];
        if (second.clip) player_.Pose(second.clip, Wrap(time_, second.clip->length), blend.weight);
    }
    player_.Apply();
}

void AnimationLayer::AdvanceClip(float seconds) {
    // Callbacks may play another clip: this one stays alive until the frame's work on it is done.
    const std::shared_ptr<const AnimationClip> playing = clip_.clip;
    const AnimationClip& clip = *playing;
    const float from = time_;
    // A looping clip of zero length goes this way too, since the lap loop below would never finish
    // on it.
    if (!clip.loop || clip.length <= 0) {
        const float to = from + seconds;
        const bool ends = to >= clip.length;
        time_ = std::min(to, clip.length);
        player_.Pose(clip_, time_, 1);
        player_.Apply();
        if (!FireMarkers(from, time_, ends) || !ends) return;
        // Cleared before onEnd, so that the callback can Play the same clip again.
        playing_ = false;
        if (onEnd) onEnd(clip);
        return;
    }
    // A looping clip keeps its time within one lap; each lap the frame passes fires its markers.
    float remaining = seconds;
    float lapTime = from;
    // With length 1, time 0.9 and a step of 1.3, the laps fire [0.9, 1) and [0, 1), and 0.2 is
    // left as the new time.
    while (lapTime + remaining >= clip.length) {
        remaining -= clip.length - lapTime;
        if (!FireMarkers(lapTime, clip.length, false)) return;
        lapTime = 0;
    }
    time_ = lapTime + remaining;
    player_.Pose(clip_, time_, 1);
    player_.Apply();
    FireMarkers(lapTime, time_, false);
}

bool AnimationLayer::FireMarkers(float from, float to, bool closed) {
    const std::shared_ptr<const AnimationClip> playing = clip_.clip;
    const AnimationClip& clip = *playing;
    const std::uint32_t generation = generation_;
    for (const auto& marker : clip.markers) {
        if (marker.time < from) continue;
        // Stopping at the first later marker relies on the markers being sorted by time.
        if (marker.time > to || (!closed && marker.time >= to)) break;
        if (onMarker) onMarker(clip, marker);
        if (generation != generation_) return false;
    }
    return true;
}

}  // namespace gb::engine::anim
