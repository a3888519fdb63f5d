/*
 * Holds one crystal and one weapon part in two spots and, when their ids match a recipe, stages
 * the crafting as a routine. PushCrystal fills both spots and PopCrystal empties them, with the
 * hologram standing in for the absent part. TryCraft gets a result id from the crafter, raises
 * crafting_ and moves a completion source into Craft, which resolves it midway, once the pair is
 * spent, and then goes on to the showcase. The events fire in the order started, combined,
 * finished; a showcase that throws ends the routine before the last one.
 */
#include "game/craftingroom/CraftBench.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "engine/di/Container.h"
#include "engine/physics/Layers.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Resources.h"
#include "engine/tween/Tweens.h"
#include "game/crafting/PlayerCraftStatistic.h"
#include "game/crafting/WeaponCrafter.h"
#include "game/craftingroom/CraftGlass.h"
#include "game/craftingroom/CraftPlus.h"
#include "game/craftingroom/CraftingCrystalAnimator.h"
#include "game/craftingroom/CraftingCrystalView.h"
#include "game/craftingroom/CraftingWeaponView.h"
#include "game/craftingroom/MergeGlassCraft.h"
#include "game/craftingroom/PlayerWeaponFactory.h"
#include "game/craftingroom/RoomWorld.h"

namespace gb::craftingroom {
using engine::scene::GameObject;
using engine::scene::Transform;
using engine::tween::Tweens;

namespace {
// Parents the item and then zeroes its local pose, so it sits exactly on the point and turned like
// it. The local scale is not reset.
void PlaceOn(Transform& item, Transform& point) {
    item.SetParent(&point, false);
    item.SetLocalPosition(glm::vec3(0));
    item.SetLocalRotation(glm::quat(1, 0, 0, 0));
}

// Covers the object and its whole subtree as they are at the time of the call; a child attached
// later keeps its own layer.
void SetLayerRecursively(GameObject& object, int layer) {
    object.SetLayer(layer);
    for (Transform* child : object.transform().children()) SetLayerRecursively(child->gameObject(), layer);
}
}  // namespace

void CraftBench::Inject(engine::di::Injector& in) {
    in(playerWeaponFactory_)(weaponCrafter_)(playerCraftStatistic_);
}

// The other methods address the spots by the fixed indices 0 and 1, so a wrongly set up bench is
// stopped here instead of failing at the first push.
void CraftBench::Awake() {
    if (crystalsPlaceholders.size() != 2)
        throw InvalidOperationError("CraftBench needs two spots, the crystal's and the weapon part's; it has " +
                                    std::to_string(crystalsPlaceholders.size()));
}

const CraftSpot& CraftBench::Spot(std::size_t index) const {
    return crystalsPlaceholders.at(index);
}
CraftSpot& CraftBench::Spot(std::size_t index) {
    return crystalsPlaceholders.at(index);
}

// The hologram shares spot 1's point but is not stored in the spot, so IsFull and the recipe
// lookup still see that spot as empty.
void CraftBench::SetHologram(CraftingWeaponView& view) {
    hologram_ = &view;
    if (Spot(1).spotPoint) PlaceOn(view.transform(), Spot(1).spotPoint->transform());
    view.gameObject().SetActive(Spot(1).IsEmpty());
}

engine::tween::Tween CraftBench::PushCrystal(CraftingCrystalView& crystal, CraftingWeaponView& weapon) {
    // Both checks come before any change: on an early return the weapon is neither placed nor
    // destroyed, and stays with the caller.
    if (!Spot(0).IsEmpty() || !Spot(0).spotPoint) return {};
    Spot(0).insertedCrystal = &crystal;
    SetWeapon(weapon);
    return crystal.MoveTo(Spot(0).spotPoint->transform());
}

void CraftBench::SetWeapon(CraftingWeaponView& weapon) {
    CraftSpot& spot = Spot(1);
    // The bench destroys the part it replaces. The comparison lets the same part be set twice
    // without destroying the object that is about to be placed.
    if (CraftingItem* old = spot.insertedCrystal.get(); old && old != &weapon) DestroyRoomObject(old->gameObject());
    spot.insertedCrystal = &weapon;
    if (spot.spotPoint) PlaceOn(weapon.transform(), spot.spotPoint->transform());
    if (hologram_) hologram_->gameObject().SetActive(false);
}

CraftingCrystalView* CraftBench::PopCrystal() {
    // Read before the spot is cleared, as the reference is lost afterwards. The cast gives nullptr
    // for an empty spot. The crystal itself stays alive for the caller, while the weapon part is
    // destroyed.
    auto* crystal = dynamic_cast<CraftingCrystalView*>(Spot(0).insertedCrystal.get());
    Spot(0).insertedCrystal = nullptr;
    if (hologram_) hologram_->gameObject().SetActive(true);
    if (CraftingItem* weapon = Spot(1).insertedCrystal.get()) DestroyRoomObject(weapon->gameObject());
    Spot(1).insertedCrystal = nullptr;
    return crystal;
}

CraftingCrystalView* CraftBench::CrystalView() const {
    return dynamic_cast<CraftingCrystalView*>(Spot(0).insertedCrystal.get());
}

bool CraftBench::IsFull() const {
    for (const CraftSpot& spot : crystalsPlaceholders)
        if (spot.IsEmpty()) return false;
    return true;
}

bool CraftBench::CanCraft() const {
    // A full bench guarantees that insertedCrystal can be dereferenced in the loop. A crystal
    // still in flight is locked by its MoveTo, so the answer stays false until it lands.
    if (!IsFull()) return false;
    for (const CraftSpot& spot : crystalsPlaceholders)
        if (spot.insertedCrystal->IsLocked()) return false;
    return true;
}

std::optional<std::string> CraftBench::CheckForCraftAvailability() const {
    // An empty spot passes an empty string as its component id.
    auto receipt = weaponCrafter_->TryCraftWith(FirstCraftComponent(), SecondCraftComponent());
    if (!receipt) return std::nullopt;
    return receipt->Id;
}

engine::async::Task<std::optional<crafting::CraftedWeapon>> CraftBench::TryCraft() {
    using Result = std::optional<crafting::CraftedWeapon>;
    auto resultId = CheckForCraftAvailability();
    if (!resultId || crafting_) return engine::async::Task<Result>::FromResult(std::nullopt);
    // Raised before the routine starts and not lowered again in this class, so a second call gets
    // a finished task holding nothing.
    crafting_ = true;
    engine::async::TaskCompletionSource<Result> result;
    // The task has to be taken first: the next step moves the source into the routine.
    auto task = result.GetTask();
    StartRoutine(Craft(*resultId, std::move(result)));
    return task;
}

// Both parameters are taken by value because the routine outlives TryCraft, whose locals are gone
// by the time it resumes.
engine::scene::Routine CraftBench::Craft(
    std::string resultId, engine::async::TaskCompletionSource<std::optional<crafting::CraftedWeapon>> result) {
    OnWeaponStartedCrafting.Invoke(resultId);
    if (craftPlus) craftPlus->Hide();

    CraftingCrystalView* crystal = CrystalView();
    // Flight and glass both start before the first wait, so they overlap. With the default 0.5 s
    // flight and 1 s glass this stage lasts about 1 s, not 1.5 s.
    engine::tween::Tween flight =
        craftPoint && crystal ? crystal->MoveTo(craftPoint->transform()) : engine::tween::Tween();
    engine::tween::Tween glassDown = craftGlass ? craftGlass->MoveDown() : engine::tween::Tween();
    co_await flight;
    co_await glassDown;
    if (mergeGlassCraft) co_await mergeGlassCraft->Play();

    // Starts at 1 to leave the crystal in spot 0, where CrystalView still has to find it for
    // Disable. As spot 0 stays filled, a later PushCrystal changes nothing.
    for (std::size_t i = 1; i < crystalsPlaceholders.size(); ++i) {
        CraftSpot& spot = crystalsPlaceholders[i];
        if (spot.IsEmpty()) continue;
        spot.insertedCrystal->gameObject().SetActive(false);
        spot.insertedCrystal = nullptr;
    }
    if (CraftingCrystalView* spent = CrystalView()) spent->Disable();

    // The weapon is handed over before the display is tried, so a missing model cannot cost the
    // player the result.
    result.SetResult(crafting::CraftedWeapon{resultId});
    OnWeaponCombineFinished.Invoke(resultId);
    // The merge bursts out of the glass while the car comes on display.
    StartRoutine(SpawnParticles());
    // Started on the animator and not awaited: beam, spark and cap play alongside the showcase.
    if (crystalAnimator) crystalAnimator->StartRoutine(crystalAnimator->PerformCraftAnimation());

    // A crafted result without a model ends the sequence here: the room stays open.
    try {
        Showcase(resultId);
    } catch (const std::exception& error) {
        engine::core::Log::Error("The crafted " + resultId + " cannot be shown: " + error.what());
        co_return;
    }

    // The model is already on view during these waits. With the defaults and a glass set, a new
    // car is seen for 0.3 + 0.3 + 1 + 1.5 = 3.1 s and a used one for 2.4 s, plus the time the
    // merge glow takes to hide.
    co_await engine::scene::RealSeconds{pauseDuringEffect};
    if (mergeGlassCraft) co_await mergeGlassCraft->Hide();
    co_await engine::scene::RealSeconds{pauseBeforeGlass};
    if (craftGlass) co_await craftGlass->MoveUp();
    // A car never driven before is shown longer.
    co_await engine::scene::RealSeconds{playerCraftStatistic_->WasUsed(resultId) ? showcaseTime : firstShowcaseTime};
    OnWeaponFinishedCrafting.Invoke(resultId);
}

engine::scene::Routine CraftBench::SpawnParticles() {
    if (!fxPoint || viewSettings.BaseCraftingEffect().empty()) co_return;
    auto source = engine::scene::Resources::LoadTemplate(viewSettings.BaseCraftingEffect());
    if (!source) {
        engine::core::Log::Error("The crafting effect " + viewSettings.BaseCraftingEffect() + " is missing");
        co_return;
    }
    engine::scene::InstantiateOptions options;
    options.parent = &fxPoint->transform();
    // Kept as a Ref because the effect may be destroyed by others during the wait; it is tested
    // again before the cleanup.
    engine::scene::Ref<GameObject> effect = &engine::scene::Instantiate(*source, options);
    float duration = 0;
    for (auto* particles : effect->GetComponentsInChildren<engine::render::ParticleSystem>()) {
        particles->Play();
        // A particle emitted at the very end still lives out its lifetime, so that is added. A
        // system with delay 0.2, duration 1 and lifetime 0.5 needs 1.7 s, and the longest system
        // decides when the effect goes.
        duration = std::max(duration, particles->startDelay + particles->duration + particles->startLifetime.max);
    }
    co_await engine::scene::Seconds{duration};
    if (effect) DestroyRoomObject(*effect);
}

void CraftBench::Showcase(const std::string& resultId) {
    // Without a craft point the sequence runs on with nothing displayed; an exception from Create,
    // in contrast, reaches the handler in Craft.
    if (!craftPoint) return;
    GameObject& model = playerWeaponFactory_->Create(resultId, craftPoint->transform());
    showcased_ = &model;
    Transform& t = model.transform();
    t.SetParent(&craftPoint->transform(), false);
    t.SetLocalScale(t.localScale() * 0.55f);
    SetLayerRecursively(model, engine::physics::Layers::NameToLayer("CraftingObject"));
    // Multiplied on the right, so the quarter turn is about the model's own y axis. It comes
    // before start is read and so is part of the spin's base pose.
    t.SetLocalRotation(t.localRotation() * glm::angleAxis(glm::radians(90.f), glm::vec3(0, 1, 0)));

    // Each tick sets the rotation from this fixed start instead of adding to the last one, so no
    // error builds up. 360 degrees gives the same pose as 0, which hides the restart of the loop.
    const glm::quat start = t.rotation();
    Tweens::Float(
        engine::tween::TweenManager::Of(gameObject()), 0, 360, rotateTime,
        [shown = showcased_, start](float angle) {
            if (shown) shown->transform().SetRotation(glm::angleAxis(glm::radians(angle), glm::vec3(0, 1, 0)) * start);
        })
        .SetTarget(&t)
        .SetEase(engine::tween::Ease::Linear)
        .SetLoops(-1, engine::tween::LoopType::Restart);
    // Moves y only, so it can run beside the spin. By default it takes 1 s up by 0.2 and 1 s back,
    // two bobs for each 4 s turn.
    Tweens::LocalMoveY(t, t.localPosition().y + moveAmount, moveTime)
        .SetEase(engine::tween::Ease::InOutSine)
        .SetLoops(-1, engine::tween::LoopType::Yoyo);
}

}  // namespace gb::craftingroom
