#pragma once
#include "engine/core/Error.h"
#include "engine/di/Injector.h"
#include "game/weapons/Weapon.h"

namespace gb::weapons {

// A weapon that releases pooled damagers of one family (bullets, mines, minions); the
// family's pool comes from the container.
template <class TPool>
class DamagerWeapon : public Weapon {
public:
    void Inject(engine::di::Injector& in) override { in(damagerPool_); }

protected:
    TPool& DamagerPool() const {
        if (!damagerPool_) throw InvalidOperationError("Weapon on '" + gameObject().name() + "' has no damager pool");
        return *damagerPool_;
    }

private:
    TPool* damagerPool_ = nullptr;
};

}  // namespace gb::weapons
