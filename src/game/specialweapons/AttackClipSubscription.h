#pragma once
#include <functional>

#include "engine/scene/Ref.h"
#include "game/tools/Event.h"
#include "game/weapons/IWeaponAnimator.h"

namespace gb::specialweapons {

// A weapon's hold on its car's attack clip: what runs at the clip's start marker and,
// optionally, at its end marker, until it is dropped. Safe to drop after the animator is gone.
class AttackClipSubscription {
public:
    AttackClipSubscription() = default;
    AttackClipSubscription(const AttackClipSubscription&) = delete;
    AttackClipSubscription& operator=(const AttackClipSubscription&) = delete;
    ~AttackClipSubscription() { Drop(); }

    void Subscribe(weapons::IWeaponAnimator& animator, std::function<void()> onStart,
                   std::function<void()> onEnd = nullptr);
    void Drop();

private:
    engine::scene::Ref<weapons::IWeaponAnimator> animator_;
    tools::Event<>::Token start_ = 0;
    tools::Event<>::Token end_ = 0;
};

}  // namespace gb::specialweapons
