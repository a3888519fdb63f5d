#pragma once
#include <functional>
#include <type_traits>

#include "engine/scene/Ref.h"
#include "game/tools/Event.h"
#include "game/weapons/IWeaponAnimator.h"

namespace gb::weapons {

// A weapon's hold on its car's attack clip: the clip's start marker and end marker call the
// weapon for as long as both exist. Released when the weapon goes; when the whole car goes,
// the animator may be gone first, and there is nothing left to release.
class AttackClipLink {
public:
    AttackClipLink() = default;
    AttackClipLink(const AttackClipLink&) = delete;
    AttackClipLink& operator=(const AttackClipLink&) = delete;
    ~AttackClipLink() { Release(); }

    // `onStart` runs at the start marker, `onEnd` at the end marker; either may be empty.
    // Binding again first releases the previous binding.
    void Bind(IWeaponAnimator& animator, std::function<void()> onStart, std::function<void()> onEnd);
    void Release();

    // Calls `weapon`'s members while the weapon exists.
    template <class W>
    void Bind(IWeaponAnimator& animator, W& weapon, std::type_identity_t<void (W::*)()> onStart,
              std::type_identity_t<void (W::*)()> onEnd) {
        engine::scene::Ref<W> self(&weapon);
        auto call = [self](void (W::*member)()) -> std::function<void()> {
            if (!member) return {};
            return [self, member] {
                if (auto* alive = self.get()) (alive->*member)();
            };
        };
        Bind(animator, call(onStart), call(onEnd));
    }

private:
    engine::scene::Ref<IWeaponAnimator> animator_;
    tools::Event<>::Token startSubscription_ = 0;
    tools::Event<>::Token endSubscription_ = 0;
};

}  // namespace gb::weapons
