#pragma once
#include "engine/scene/Ref.h"
#include "game/attacks/Attacker.h"
#include "game/attacks/AttackerConfiguration.h"
#include "game/attacks/StandardAttackResolver.h"
#include "game/combat/DamageType.h"
#include "game/damagers/CustomPoolable.h"
#include "game/damagers/DamagerId.h"
#include "game/damagers/DamagerReinitializingInfo.h"

namespace gb::damagers {

// Something a weapon releases into the arena that hurts on its own: a bullet, a mine, a
// minion. Taken from its pool for each use and set up with the releasing car's values.
class Damager : public CustomPoolable<DamagerReinitializingInfo> {
public:
    combat::DamageType damageType = combat::DamageType::Normal;
    engine::scene::Ref<attacks::Attacker> attacker;
    engine::scene::Ref<attacks::StandardAttackResolver> attackResolver;

    template <class V>
    static void Reflect(V& v) {
        v("damageType", &Damager::damageType);
        v("attacker", &Damager::attacker);
        v("attackResolver", &Damager::attackResolver);
    }

    // Moves to the info's position and configures the attacker with the info's damage
    // values, this damager's damage type and the releasing car's entity as the owner.
    // Throws ArgumentError (changing nothing) when the info names no car.
    void Reinitialize(const DamagerReinitializingInfo& info) override;

    // The kind, which picks the pool this damager belongs to.
    virtual DamagerType Type() const = 0;
    // The pool this damager was taken from: its kind on the releasing car's side.
    DamagerId Key() const { return {Type(), ownerSide_}; }
    // The releasing car, or nullptr once it is gone.
    IDamagerOwner* owner() const;
    const attacks::AttackerConfiguration& AttackerConfiguration() const { return configuration_; }

private:
    engine::scene::Ref<IDamagerOwner> owner_;
    DamagerOwner ownerSide_ = DamagerOwner::Player;
    attacks::AttackerConfiguration configuration_;
};

}  // namespace gb::damagers
