/*
 * Keeps an editable timing next to a loaded clip and supplies a clip that plays with it. Playable
 * returns the loaded clip while the timing still equals it, then tries the copy made earlier, and
 * builds a new copy only when neither matches.
 */
#include "game/cars/CharacterAnimation.h"

#include <algorithm>
#include <memory>

namespace gb::cars {
using engine::anim::AnimationClip;

float CharacterAnimation::MarkerTime(std::string_view marker, float fallback) const {
    // A negative length counts as zero, since std::clamp needs its lower bound not above the
    // upper. With length 0.5, a marker at 0.8 is reported at 0.5.
    const float end = std::max(length, 0.0f);
    for (const auto& each : markers)
        if (each.name == marker) return std::clamp(each.time, 0.0f, end);
    return std::clamp(fallback, 0.0f, end);
}

bool CharacterAnimation::HasMarker(std::string_view marker) const {
    return std::any_of(markers.begin(), markers.end(), [marker](const auto& each) { return each.name == marker; });
}

void CharacterAnimation::TakeTimingFromClip() {
    if (!clip) return;
    name = clip->name;
    length = clip->length;
    markers = clip->markers;
}

bool CharacterAnimation::Matches(const AnimationClip& candidate) const {
    return candidate.name == name && candidate.length == length && candidate.markers == markers;
}

const engine::anim::ClipRef& CharacterAnimation::Playable() {
    if (clip && Matches(*clip)) return clip;
    if (retimed_ && Matches(*retimed_)) return retimed_;
    // Edits go into a copy, so the loaded clip keeps its own timing; without a clip an empty one
    // carries just the timing.
    auto copy = clip ? std::make_shared<AnimationClip>(*clip) : std::make_shared<AnimationClip>();
    copy->name = name;
    copy->length = std::max(length, 0.0f);
    copy->markers = markers;
    for (auto& marker : copy->markers) marker.time = std::clamp(marker.time, 0.0f, copy->length);
    // Clamping can make times equal; the stable sort keeps such markers in their listed order.
    std::stable_sort(copy->markers.begin(), copy->markers.end(),
                     [](const auto& a, const auto& b) { return a.time < b.time; });
    retimed_ = {std::move(copy), clip.root};
    return retimed_;
}

}  // namespace gb::cars
