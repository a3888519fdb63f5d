#pragma once
#include <string>

namespace gb::cars {

// A named moment of a clip, in seconds from its start ("OnStart", "OnEnd").
struct AnimationMarker {
    std::string name;
    float time = 0;

    template <class V>
    static void Reflect(V& v) {
        v("name", &AnimationMarker::name);
        v("time", &AnimationMarker::time);
    }
};

}  // namespace gb::cars
