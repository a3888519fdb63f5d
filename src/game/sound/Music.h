#pragma once
#include <string>

namespace gb::sound {

// A music theme: its looping clip (a resource path) and volume.
struct Music {
    std::string clip;
    float volume = 1;  // 0..1

    template <class V>
    static void Reflect(V& v) {
        v("clip", &Music::clip);
        v("volume", &Music::volume);
    }
};

}  // namespace gb::sound
