#pragma once

namespace gb::engine::physics {

// World axes along which a rigid body may not move or about which it may not turn.
// Cars freeze rotation about X and Z so that they never tip over.
//   "constraints": { "freezeRotationX": true, "freezeRotationZ": true }
struct RigidbodyConstraints {
    bool freezePositionX = false;
    bool freezePositionY = false;
    bool freezePositionZ = false;
    bool freezeRotationX = false;
    bool freezeRotationY = false;
    bool freezeRotationZ = false;

    bool operator==(const RigidbodyConstraints&) const = default;

    template <class V>
    static void Reflect(V& v) {
        v("freezePositionX", &RigidbodyConstraints::freezePositionX);
        v("freezePositionY", &RigidbodyConstraints::freezePositionY);
        v("freezePositionZ", &RigidbodyConstraints::freezePositionZ);
        v("freezeRotationX", &RigidbodyConstraints::freezeRotationX);
        v("freezeRotationY", &RigidbodyConstraints::freezeRotationY);
        v("freezeRotationZ", &RigidbodyConstraints::freezeRotationZ);
    }
};

}  // namespace gb::engine::physics
