#pragma once

namespace gb::sound {

// A short tap of the motor: how strong and how crisp (0..1 each).
struct Vibration {
    float intensity = 0.5f;
    float sharpness = 0.5f;

    template <class V>
    static void Reflect(V& v) {
        v("intensity", &Vibration::intensity);
        v("sharpness", &Vibration::sharpness);
    }
};

}  // namespace gb::sound
