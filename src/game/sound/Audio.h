#pragma once
#include <string>

namespace gb::sound {

// A one-shot sound: its clip (a resource path, "Audio/Hit") and how it is played. Each play
// picks its pitch at random between minPitch and maxPitch, so repeats do not sound canned.
struct Audio {
    std::string clip;
    float minPitch = 1;  // -3..3
    float maxPitch = 1;  // -3..3
    float volume = 1;    // 0..1

    template <class V>
    static void Reflect(V& v) {
        v("clip", &Audio::clip);
        v("minPitch", &Audio::minPitch);
        v("maxPitch", &Audio::maxPitch);
        v("volume", &Audio::volume);
    }
};

}  // namespace gb::sound
