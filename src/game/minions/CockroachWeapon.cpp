#include "game/minions/CockroachWeapon.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/di/Container.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "game/arenabounds/CreaturesToHoldInBounds.h"
#include "game/combat/Entity.h"
#include "game/damagers/DespawnParticlePool.h"
#include "game/minions/Minion.h"
#include "game/minions/MinionGroupView.h"
#include "game/statemachine/StateMachine.h"

namespace gb::minions {

void CockroachWeapon::Inject(engine::di::Injector& in) {
    DamagerWeapon::Inject(in);
    in(particlePool_)(creaturesToHoldInBounds_);
}

void CockroachWeapon::Awake() {
    DamagerWeapon::Awake();
    for (const char* missing : {minionGroupView ? "" : "minionGroupView", stateMachine ? "" : "stateMachine"})
        if (*missing)
            engine::core::Log::Error("CockroachWeapon of '" + CarName() + "' has no " + missing +
                                     ": the car drives but never attacks");
}

void CockroachWeapon::Start() {
    auto& car = characterView();
    damagerId_ = damagers::DamagerId::For(damagers::DamagerType::CockroachMinion, car.IsPlayer());
    carEntity_ = &car.Entity();
    engine::scene::Ref<CockroachWeapon> self(this);
    carDeathSubscription_ = carEntity_->OnDeath().Subscribe([self](const combat::Hit&) {
        if (auto* weapon = self.get()) weapon->DisableAllMinions();
    });
    if (auto* machine = stateMachine.get()) machine->Initialize();
    clip_.Bind(CharacterAnimator(), *this, &CockroachWeapon::StartAttack, &CockroachWeapon::EndAttack);
}

void CockroachWeapon::OnDestroy() {
    DamagerWeapon::OnDestroy();
    clip_.Release();
    DisableAllMinions();
    if (auto* entity = carEntity_.get(); entity && carDeathSubscription_)
        entity->OnDeath().Unsubscribe(carDeathSubscription_);
}

int CockroachWeapon::AliveMinions() const {
    return static_cast<int>(minions_.size());
}

bool CockroachWeapon::CanAttack() const {
    return Weapon::CanAttack() && AliveMinions() < maxAmount && minionGroupView && stateMachine;
}

void CockroachWeapon::StartAttack() {
    if (!isActiveAndEnabled()) return;
    // A pool that cannot give a minion is reported; the car goes on with its swarm as it is.
    engine::core::Log::Guarded([&] { SpawnMinion(); });
    if (auto* machine = stateMachine.get()) machine->ReEnter();
}

void CockroachWeapon::SpawnMinion() {
    auto* group = minionGroupView.get();
    if (!group) throw InvalidOperationError("CockroachWeapon of '" + CarName() + "' has no minionGroupView");
    damagers::DamagerReinitializingInfo info;
    info.Position = transform().position();
    info.CharacterView = &characterView();
    info.Damage = damage;
    info.DamageDebuf01 = DamageDebuf01();
    info.Impact = impact;
    Minion& minion = DamagerPool().Spawn(damagerId_, info);
    // Every minion out is unsubscribed before the weapon goes (OnDestroy releases them all), so
    // the handler holds the weapon itself: a pointer is stored in the handler, a weak handle
    // would be allocated with it.
    const auto token = minion.OnDeath().Subscribe([this](Minion& dead) { OnMinionDeath(dead); });
    minions_.push_back({&minion, token});
    if (auto* body = minion.rb.get()) creaturesToHoldInBounds_->Add(*body);
    group->Add(minion);
}

void CockroachWeapon::OnMinionDeath(Minion& minion) {
    auto it =
        std::find_if(minions_.begin(), minions_.end(), [&](const Released& r) { return r.minion.get() == &minion; });
    if (it == minions_.end()) return;
    const auto token = it->deathSubscription;
    minions_.erase(it);
    const glm::vec3 at = minion.transform().position();
    Release(minion, token);
    engine::core::Log::Guarded([&] { particlePool_->Spawn({particleType}, {at, glm::quat(1, 0, 0, 0)}); });
}

void CockroachWeapon::Release(Minion& minion, tools::Event<Minion&>::Token deathSubscription) {
    minion.OnDeath().Unsubscribe(deathSubscription);
    if (auto* body = minion.rb.get()) creaturesToHoldInBounds_->Remove(*body);
    if (auto* group = minionGroupView.get()) group->Remove(minion);
    DamagerPool().Despawn(damagerId_, minion);
}

void CockroachWeapon::DisableAllMinions() {
    // Taken out first: returning a minion may call back into this weapon.
    std::vector<Released> released;
    released.swap(minions_);
    for (Released& entry : released) {
        // A minion already destroyed went with its pool; there is nothing to give back.
        if (Minion* minion = entry.minion.get()) {
            minion->Stop();
            Release(*minion, entry.deathSubscription);
        }
    }
}

}  // namespace gb::minions
