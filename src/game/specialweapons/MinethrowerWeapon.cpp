/*
 * Keeps a capped list of pooled mines for weapon kinds that supply FireMines. The clip's start
 * marker leads through StartAttack to FireMines, whose override calls SpawnMine. An explosion
 * comes back through OnMineExploded, which drops the list entry, spawns the blast and returns the
 * mine to its pool. No end marker is bound, so the attack lasts until EndAttack is called, which
 * the throwing kind does itself.
 */
#include "game/specialweapons/MinethrowerWeapon.h"

#include <algorithm>

#include "engine/di/Container.h"
#include "engine/tween/Tweens.h"
#include "game/combat/Entity.h"
#include "game/damagers/DamagerId.h"
#include "game/damagers/DespawnParticlePool.h"
#include "game/damagers/Mine.h"
#include "game/specialweapons/WeaponAttackers.h"

namespace gb::specialweapons {

void MinethrowerWeapon::Inject(engine::di::Injector& in) {
    DamagerWeapon::Inject(in);
    in.Lazy(particlePool_);
}

void MinethrowerWeapon::Awake() {
    Weapon::Awake();
    ready_ = HasParts(*this, {{"viewBullet", static_cast<bool>(viewBullet)}, {"positive maxAmount", maxAmount > 0}});
}

void MinethrowerWeapon::Start() {
    if (!ready_) return;
    clip_.Bind(CharacterAnimator(), *this, &MinethrowerWeapon::StartAttack, nullptr);
    engine::scene::Ref<MinethrowerWeapon> self(this);
    entity_ = &characterView().Entity();
    deathSubscription_ = entity_->OnDeath().Subscribe([self](const combat::Hit&) {
        if (auto* weapon = self.get(); weapon && weapon->viewBullet) weapon->viewBullet->SetActive(false);
    });
}

void MinethrowerWeapon::OnDestroy() {
    clip_.Release();
    viewGrowth_.Kill();
    // Start may have returned before subscribing, which leaves the token at 0, and the entity may
    // be gone before the weapon is.
    if (auto* entity = entity_.get(); entity && deathSubscription_) entity->OnDeath().Unsubscribe(deathSubscription_);
    deathSubscription_ = 0;
    for (LiveMine& live : mines_) {
        damagers::Mine* mine = live.mine.get();
        if (!mine) continue;
        mine->Disable();
        DamagerPool().Despawn(mine->Key(), *mine);
    }
    mines_.clear();
    Weapon::OnDestroy();
}

bool MinethrowerWeapon::CanAttack() const {
    return ready_ && Weapon::CanAttack();
}

// Entries whose mine no longer exists are skipped, so the result can be shorter than mines_.
std::vector<damagers::Mine*> MinethrowerWeapon::Mines() const {
    std::vector<damagers::Mine*> mines;
    for (const LiveMine& live : mines_)
        if (auto* mine = live.mine.get()) mines.push_back(mine);
    return mines;
}

void MinethrowerWeapon::StartAttack() {
    if (!isActiveAndEnabled()) return;
    // A regrowth still running from the last attack would write its own scale over the zero set
    // next. Scaling to zero hides the mine but keeps its transform, whose position SpawnMine
    // reads.
    viewGrowth_.Kill();
    viewBullet->transform().SetLocalScale(glm::vec3(0));
    FireMines();
}

void MinethrowerWeapon::EndAttack() {
    if (auto* shown = viewBullet.get(); shown && isActiveAndEnabled()) {
        viewGrowth_.Kill();
        viewGrowth_ = engine::tween::Tweens::Scale(shown->transform(), glm::vec3(1), fallTime);
    }
    Weapon::EndAttack();
}

damagers::Mine& MinethrowerWeapon::SpawnMine() {
    // With maxAmount 5 and five entries, the oldest goes first and leaves four, so the new mine
    // makes five again. A maxAmount above zero, which Awake asks for, means the list is not empty
    // here and front() is valid.
    if (static_cast<int>(mines_.size()) >= maxAmount) {
        // Setting it off takes it out of the list.
        if (damagers::Mine* oldest = mines_.front().mine.get())
            oldest->Explode();
        else
            mines_.erase(mines_.begin());
    }
    auto& view = characterView();
    damagers::DamagerReinitializingInfo info;
    info.Position = viewBullet->transform().position();
    info.CharacterView = &view;
    info.Damage = damage;
    info.DamageDebuf01 = DamageDebuf01();
    info.Impact = impact;
    damagers::Mine& mine = DamagerPool().Spawn(damagers::DamagerId::For(damagerType, view.IsPlayer()), info);
    engine::scene::Ref<MinethrowerWeapon> self(this);
    // The token is kept beside the mine so that OnMineExploded can take this handler off again.
    LiveMine live{&mine, mine.OnExplode().Subscribe([self](damagers::Mine& exploded) {
                      if (auto* weapon = self.get()) weapon->OnMineExploded(exploded);
                  })};
    mines_.push_back(std::move(live));
    return mine;
}

void MinethrowerWeapon::OnMineExploded(damagers::Mine& mine) {
    auto it =
        std::find_if(mines_.begin(), mines_.end(), [&mine](const LiveMine& live) { return live.mine.get() == &mine; });
    // A mine that is not in the list is left alone, so its blast and its return to the pool do not
    // happen twice.
    if (it == mines_.end()) return;
    // Comes before the erase, which invalidates the iterator holding the token. The mine is
    // pooled, so a handler left on it could follow it into its next use.
    mine.OnExplode().Unsubscribe(it->explosion);
    mines_.erase(it);
    damagers::DespawnParticleReinitializingInfo blast;
    // Read before Despawn, while the mine still lies where it exploded.
    blast.Position = mine.transform().position();
    particlePool_->Spawn({particleType}, blast);
    DamagerPool().Despawn(mine.Key(), mine);
}

}  // namespace gb::specialweapons
