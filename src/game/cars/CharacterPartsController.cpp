/*
 * Turns lost health into lost car parts. Awake collects the parts, Start prepares them, keeps the
 * untouchable ones out of current_ and subscribes to the entity's hits, and ProcessHit then takes
 * parts out of current_ as the health fraction drops. currentPercent_ records the share of the
 * quota already used, so each hit pays only for new loss. FallOffAllParts drops whatever is left.
 */
#include "game/cars/CharacterPartsController.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "game/cars/CharacterPart.h"
#include "game/combat/Entity.h"
#include "game/combat/Hit.h"

namespace gb::cars {
namespace {

// Absorbs the rounding of health fractions, so that a hit to exactly 70 % lost counts as 70 %.
constexpr float kFractionSlack = 1e-4f;

bool IsIn(const std::vector<engine::scene::Ref<CharacterPart>>& list, const CharacterPart* part) {
    return std::any_of(list.begin(), list.end(), [part](const auto& ref) { return ref.get() == part; });
}

}  // namespace

void CharacterPartsController::Awake() {
    auto* root = modelRoot.get();
    if (!root) return;
    for (CharacterPart* part : root->GetComponentsInChildren<CharacterPart>(true)) characterParts_.emplace_back(part);
}

void CharacterPartsController::Start() {
    for (auto& ref : characterParts_) {
        auto* part = ref.get();
        if (!part) continue;
        part->Prepare(transform());
        if (!IsIn(untouchableCharacterParts, part)) current_.push_back(ref);
    }
    // Rounded down and fixed from here on: 12 touchable parts at 0.7 give 8.4, so hits can knock
    // off 8 and the other 4 wait for FallOffAllParts.
    totalPartsAmount_ = static_cast<int>(std::floor(fallPartsPercent * static_cast<float>(current_.size())));
    auto* health = entity.get();
    if (!health) return;
    // The callback holds a Ref instead of `this`, so a hit that arrives after the controller is
    // gone does nothing.
    engine::scene::Ref<CharacterPartsController> self(this);
    hitSubscription_ = health->OnHit().Subscribe([self](const combat::Hit& hit) {
        if (auto* controller = self.get()) controller->ProcessHit(hit);
    });
}

void CharacterPartsController::ProcessHit(const combat::Hit& hit) {
    auto* health = entity.get();
    if (!health || totalPartsAmount_ == 0) return;
    const float lost = 1 - health->Health01();
    // Only whole parts are paid for and the remainder carries over. With a quota of 8, losing 0.3
    // of the health gives 2.4, so 2 parts fall and currentPercent_ becomes 0.25; at 0.4 lost, 0.15
    // * 8 gives 1.2 and one more falls.
    const int count =
        static_cast<int>(std::floor((lost - currentPercent_) * static_cast<float>(totalPartsAmount_) + kFractionSlack));
    if (count <= 0) return;
    currentPercent_ += static_cast<float>(count) / static_cast<float>(totalPartsAmount_);

    // The parts nearest to where the hit landed, on the ground.
    const glm::vec2 hitPoint{hit.hitPoint.x, hit.hitPoint.z};
    auto distance = [&](const engine::scene::Ref<CharacterPart>& ref) {
        const glm::vec2 c = ref->center;
        // The stored offset is in the car's frame, so it goes through the current transform to
        // follow the car's position and heading.
        const glm::vec3 at = transform().TransformPoint({c.x, 0, c.y});
        return glm::distance(glm::vec2(at.x, at.z), hitPoint);
    };
    // The distance function dereferences its Ref, so empty ones must go before the sort.
    std::erase_if(current_, [](const auto& ref) { return !ref; });
    std::stable_sort(current_.begin(), current_.end(),
                     [&](const auto& a, const auto& b) { return distance(a) < distance(b); });
    const auto falling = std::min<std::size_t>(static_cast<std::size_t>(count), current_.size());
    std::vector<engine::scene::Ref<CharacterPart>> fall(current_.begin(), current_.begin() + falling);
    current_.erase(current_.begin(), current_.begin() + falling);
    for (auto& part : fall)
        if (part) part->FallOff(hit);
}

void CharacterPartsController::FallOffAllParts() {
    std::vector<engine::scene::Ref<CharacterPart>> fall = current_;
    fall.insert(fall.end(), untouchableCharacterParts.begin(), untouchableCharacterParts.end());
    current_.clear();
    for (auto& part : fall)
        if (part && !part->HasFallen()) part->FallOff(combat::Hit::EmptyHit);
}

void CharacterPartsController::OnDestroy() {
    if (auto* health = entity.get(); health && hitSubscription_) health->OnHit().Unsubscribe(hitSubscription_);
    hitSubscription_ = 0;
    // Parts that flew off no longer hang below the car, so they would outlive it.
    auto& world = gameObject().world();
    for (auto& part : characterParts_)
        if (part && !part->gameObject().IsDestroyed()) world.Destroy(part->gameObject());
}

}  // namespace gb::cars
