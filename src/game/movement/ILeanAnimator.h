#pragma once

namespace gb::movement {

// What the movement needs of its car's animator: the lean it eases toward the turn every
// frame (0 full left, 0.5 straight, 1 full right). The car's animator implements it, so the
// movement sits below the cars.
class ILeanAnimator {
public:
    virtual ~ILeanAnimator() = default;

    virtual float LeanCoef01() const = 0;
    virtual void SetLeanCoef01(float value) = 0;
};

}  // namespace gb::movement
