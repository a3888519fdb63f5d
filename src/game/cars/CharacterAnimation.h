#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "game/cars/AnimationMarker.h"
#include "game/tools/Event.h"

namespace gb::cars {

// A one-shot clip of a car (attack, death) and the two callback lists its playback
// invokes: `OnStart` at the clip's "OnStart" marker (at its beginning when it has none)
// and `OnEnd` at its "OnEnd" marker (at its end when it has none). The clip is timed
// on game time; there are no poses yet, only the moments that gameplay waits for.
//   "attack": { "name": "Attack", "length": 0.5,
//               "markers": [ { "name": "OnStart", "time": 0.15 }, { "name": "OnEnd", "time": 0.4 } ] }
struct CharacterAnimation {
    std::string name;
    float length = 0.5f;
    std::vector<AnimationMarker> markers;

    tools::Event<> OnStart;
    tools::Event<> OnEnd;

    // Seconds from the start at which each list is invoked, clamped to the clip.
    float StartTime() const { return MarkerTime("OnStart", 0); }
    float EndTime() const { return MarkerTime("OnEnd", length); }

    template <class V>
    static void Reflect(V& v) {
        v("name", &CharacterAnimation::name);
        v("length", &CharacterAnimation::length);
        v("markers", &CharacterAnimation::markers);
    }

private:
    float MarkerTime(std::string_view marker, float fallback) const;
};

}  // namespace gb::cars
