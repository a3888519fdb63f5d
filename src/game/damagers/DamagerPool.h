#pragma once
#include <memory>

#include "game/damagers/DamagerFactory.h"
#include "game/damagers/DamagerId.h"
#include "game/damagers/DamagerReinitializingInfo.h"
#include "game/damagers/UniversalPool.h"

namespace gb::damagers {

// The pools of one damager family (bullets, mines or minions), keyed by kind and side.
template <class TDamager, class TSettings>
class DamagerPool : public UniversalPool<DamagerId, TDamager, DamagerReinitializingInfo, TSettings> {
    using Base = UniversalPool<DamagerId, TDamager, DamagerReinitializingInfo, TSettings>;

protected:
    std::unique_ptr<IPoolableFactory> CreateFactory(const typename Base::Entry& entry) override {
        return std::make_unique<DamagerFactory>(this->container(), entry.prefab);
    }
};

}  // namespace gb::damagers
