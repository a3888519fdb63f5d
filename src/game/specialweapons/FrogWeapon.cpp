/*
 * Runs the tongue attack as a state machine stepped by FixedUpdate. Attack moves it from Idle to
 * Extending, where a step shapes the mesh, steers, moves the locator to the tip and resolves a
 * strike. A hit or full weight switches to Retracting, which drags the catch in as the weight
 * falls, and Finish then flings it and returns to Idle. The blend-shape weight ties it together,
 * since it sets both the mesh and the tip's position.
 */
#include "game/specialweapons/FrogWeapon.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <numbers>

#include "engine/core/Clock.h"
#include "engine/di/Container.h"
#include "engine/scene/GameObject.h"
#include "game/attacks/AttackerConfiguration.h"
#include "game/cars/CharacterView.h"
#include "game/combat/Entity.h"
#include "game/spawning/ICharacterViewsProvider.h"
#include "game/specialweapons/WeaponAttackers.h"

namespace gb::specialweapons {

void FrogWeapon::Inject(engine::di::Injector& in) {
    in.Lazy(characterViewsProvider_);
}

void FrogWeapon::Awake() {
    Weapon::Awake();
    const bool hasShape = tongueSmr && tongueSmr->blendShapeCount() > 0;
    // While ready_ is false, Attack cannot leave Idle and FixedUpdate does nothing, which is why
    // the steps use these parts without checking them.
    ready_ = HasParts(*this, {{"tongueSmr with a blend shape", hasShape},
                              {"locator", static_cast<bool>(locator)},
                              {"attackResolver", static_cast<bool>(attackResolver)},
                              {"tongueAttacker", static_cast<bool>(tongueAttacker)},
                              {"mainAttacker", static_cast<bool>(mainAttacker)}});
}

void FrogWeapon::Start() {
    if (!ready_) return;
    tongueTransform_ = &tongueSmr->transform();
    initialLocalRotation_ = tongueTransform_->localRotation();
    // Our tongue meshes stretch along their model's x axis, so the reach is the stretched
    // mesh's length along x (whichever way the car faces).
    tongueLength_ = tongueSmr->localBounds().size.x;
    tongueSqrLength_ = tongueLength_ * tongueLength_;
    // Steer compares cosines rather than angles, so larger means better aligned; 15 degrees gives
    // about 0.966.
    minRangeCos_ = std::cos(homingRange * std::numbers::pi_v<float> / 180.f);
    const combat::Entity& owner = characterView().Entity();
    tongueAttacker->ApplyConfiguration(
        attacks::AttackerConfiguration(0, DamageDebuf01(), 0, combat::DamageType::Lightning, &owner));
    ConfigureAttacker(*this, *mainAttacker, damageType);
}

bool FrogWeapon::CanAttack() const {
    return ready_ && Weapon::CanAttack();
}

void FrogWeapon::Attack() {
    if (!ready_ || phase_ != Phase::Idle) return;
    const float lastAttack = LastAttackTime();
    Weapon::Attack();
    if (LastAttackTime() == lastAttack) return;  // the attack clip did not start
    currentBlendShapeWeight_ = 0;
    phase_ = Phase::Extending;
}

// Lets the catch go without flinging it, because only Finish applies the main attack.
void FrogWeapon::StopAttack() {
    Reset();
    Weapon::StopAttack();
}

// The reach grows linearly with the weight: a tongue 4 long at half weight has its tip 2 from its
// root. Until Start has set the transform, the weapon's own position stands in.
glm::vec3 FrogWeapon::Tip() const {
    if (!tongueTransform_) return transform().position();
    return tongueTransform_->position() -
           (currentBlendShapeWeight_ / MaxBlendshapeWeight * tongueLength_) * tongueTransform_->right();
}

void FrogWeapon::FixedUpdate() {
    const float step = engine::core::Clock::kFixedDeltaTime;
    // When Extend returns false, the first retracting step runs within the same physics step.
    if (phase_ == Phase::Extending && Extend(step)) return;
    if (phase_ == Phase::Retracting) Retract(step);
}

bool FrogWeapon::Extend(float step) {
    if (currentBlendShapeWeight_ >= MaxBlendshapeWeight) {
        phase_ = Phase::Retracting;
        return false;
    }
    ApplyWeight();
    // Turning the tongue moves its tip, so steering comes before the locator is placed.
    Steer();
    locator->transform().SetPosition(Tip());
    attacks::AttackResult result = attackResolver->Resolve();
    if (result.HasHits()) {
        // The catch is held through Refs because it may be destroyed before the tongue is back;
        // later uses check for null.
        for (combat::IHittable* hittable : result.allHittables) capturedCarHittables_.emplace_back(hittable);
        phase_ = Phase::Retracting;
        return false;
    }
    currentBlendShapeWeight_ += shootSpeed * step;
    return true;
}

void FrogWeapon::Retract(float step) {
    // Tested before the weight is lowered, so the step that takes it below zero still pulls, and
    // the next one finishes.
    if (currentBlendShapeWeight_ < 0) {
        Finish();
        return;
    }
    ApplyWeight();
    if (!capturedCarHittables_.empty()) {
        if (combat::IHittable* caught = capturedCarHittables_.front().get()) Pull(caught->Transform());
    }
    currentBlendShapeWeight_ -= shootSpeed * step;
}

// Works on the ground plane and keeps the catch's height. With holdDistance 2.55, a tip 1 from the
// centre is scaled out to 2.55: a catch at 4 is moved there, while one at 2 stays put.
void FrogWeapon::Pull(engine::scene::Transform& held) const {
    const glm::vec3 centre = characterView().Entity().transform().position();  // on the car's root
    const glm::vec3 tip = Tip();
    const glm::vec3 now = held.position();
    glm::vec2 toTip(tip.x - centre.x, tip.z - centre.z);
    const glm::vec2 toHeld(now.x - centre.x, now.z - centre.z);
    const float tipDistance = glm::length(toTip);
    if (tipDistance < holdDistance) {
        if (!(tipDistance > 0)) return;  // no direction to hold the catch in
        toTip *= holdDistance / tipDistance;
    }
    // A car caught nearer than that stays where it is: pushing it out could put it in a wall.
    if (glm::dot(toTip, toTip) >= glm::dot(toHeld, toHeld)) return;
    held.SetPosition({centre.x + toTip.x, now.y, centre.z + toTip.y});
}

void FrogWeapon::Finish() {
    if (!capturedCarHittables_.empty()) {
        // The attack, point and direction are taken before Reset, which empties the list and
        // restores the tongue's rotation.
        const attacks::SimpleAttack fling = mainAttacker->Snapshot();
        const glm::vec3 point = locator->transform().position();
        const glm::vec3 away = -tongueTransform_->right();
        for (const auto& captured : capturedCarHittables_)
            if (combat::IHittable* hittable = captured.get()) fling.Apply(*hittable, point, away);
    }
    Reset();
    EndAttack();
}

// The phase, catch and weight are cleared before the early return, so they are reset even when the
// mesh is gone. The weight must be zero before ApplyWeight copies it to the mesh.
void FrogWeapon::Reset() {
    phase_ = Phase::Idle;
    capturedCarHittables_.clear();
    currentBlendShapeWeight_ = 0;
    // When the whole car goes, the tongue may be gone before the weapon.
    if (!tongueTransform_ || !tongueSmr) return;
    ApplyWeight();
    tongueTransform_->SetLocalRotation(initialLocalRotation_);
}

void FrogWeapon::ApplyWeight() {
    tongueSmr->SetBlendShapeWeight(0, std::clamp(currentBlendShapeWeight_, 0.f, MaxBlendshapeWeight));
}

void FrogWeapon::Steer() {
    const glm::vec3 d = -tongueTransform_->right();
    const glm::vec3 tip = Tip();
    const glm::vec3 tonguePosition = tongueTransform_->position();
    struct Candidate {
        float alignment;
        glm::vec3 position;
    };
    // Holds 16 other cars at most; further ones are not considered.
    std::array<Candidate, 16> candidates{};
    std::size_t count = 0;
    const weapons::IWeaponOwner* own = &characterView();
    for (cars::CharacterView* car : characterViewsProvider_->AliveCharacters()) {
        if (static_cast<const weapons::IWeaponOwner*>(car) == own || count == candidates.size()) continue;
        const glm::vec3 position = car->transform().position();
        const glm::vec3 v = position - tip;
        const float lengths = glm::length(d) * glm::length(v);
        if (!(lengths > 0)) continue;  // a car on the tip has no direction
        // Cosine of the angle seen from the tip, with height counted only in the lengths, so a
        // height difference lowers it. For d (1, 0, 0) and an offset of (4, 0, 3) it is 4/5,
        // outside a 15-degree range.
        candidates[count++] = {(d.x * v.x + d.z * v.z) / lengths, position};
    }
    std::sort(candidates.begin(), candidates.begin() + static_cast<std::ptrdiff_t>(count),
              [](const Candidate& a, const Candidate& b) { return a.alignment > b.alignment; });
    const Candidate* target = nullptr;
    for (std::size_t i = 0; i < count; ++i) {
        // Best aligned come first, so the first car outside the angle ends the search, while one
        // that is merely out of reach lets the next be tried. Reach is measured from the tongue's
        // root, not its tip.
        if (!(candidates[i].alignment > minRangeCos_)) break;
        const glm::vec3 offset = candidates[i].position - tonguePosition;
        if (glm::dot(offset, offset) < tongueSqrLength_) {
            target = &candidates[i];
            break;
        }
    }
    if (!target) return;
    const float k = std::clamp(directionLerpFactor, 0.f, 1.f);
    const glm::vec3 toTarget = target->position - tonguePosition;
    // Blends a direction with a full offset, so at the same angle a farther car turns the tongue
    // more. From (1, 0, 0) toward (8, 0, 1) at factor 0.05 it gives (1.35, 0, 0.05), about 2 of
    // the 7 degrees.
    const glm::vec3 pointing{d.x + k * (toTarget.x - d.x), d.y, d.z + k * (toTarget.z - d.z)};
    // The tongue stays level: its right axis (the pointing direction reversed) turns about world up.
    const float yaw = std::atan2(pointing.z, -pointing.x);
    // A yaw of a puts the right axis at (cos a, 0, -sin a), so the tongue points along (-cos a, 0,
    // sin a); hence z and the negated x in atan2.
    tongueTransform_->SetRotation(glm::angleAxis(yaw, glm::vec3(0, 1, 0)));
}

}  // namespace gb::specialweapons
