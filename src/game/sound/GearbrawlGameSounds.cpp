/*
 * Plays the sound, and sometimes the vibration, that belongs to each game event. Initialize sets
 * the base levels, loads the clips and only then subscribes, so the handlers find their clips in
 * the cache. After that, bus signals and the events of each announced entity lead to small methods
 * that pick an entry from the settings and pass it to GameSounds. The countdown and crafting
 * methods have no subscription here and are called directly.
 */
#include "game/sound/GearbrawlGameSounds.h"

#include <functional>
#include <string>
#include <vector>

#include "engine/di/Container.h"
#include "engine/di/SignalBus.h"
#include "engine/scene/GameObject.h"
#include "game/cars/CharacterView.h"
#include "game/cars/PlayerView.h"
#include "game/combat/Entity.h"
#include "game/combat/EntityProvider.h"
#include "game/combat/Hit.h"
#include "game/signals/LevelCompleting.h"
#include "game/signals/LevelFailing.h"
#include "game/signals/LevelStarted.h"
#include "game/signals/SwitchingToHome.h"
#include "game/sound/GearbrawlSoundSettings.h"
#include "game/sound/ISounds.h"
#include "game/spawning/ICharacterViewsProvider.h"
#include "game/wallet/TransactionCompleted.h"
#include "game/weapons/Weapon.h"

namespace gb::sound {
namespace {
// Crystals are held as one unit of the currency named after their animal.
bool IsCrystal(const wallet::ICurrencyType& currency) {
    // The currency's name is matched against the CarType names. A name that matches none gives
    // false, and so do None, Base and Simple, which are car types without a crystal.
    auto type = EnumFromString<cars::CarType>(currency.Name());
    return type && *type != cars::CarType::None && *type != cars::CarType::Base && *type != cars::CarType::Simple;
}
}  // namespace

void GearbrawlGameSounds::Inject(engine::di::Injector& in) {
    // The base call stores the plain SoundSettings, so it must come before SetSettings below; the
    // other way round it would overwrite the richer settings.
    GameSounds::Inject(in);
    GearbrawlSoundSettings* settings = nullptr;
    in(settings)(signalBus_)(entities_)(views_);
    settings_ = settings;
    // The base class keeps its own settings pointer. Pointing both at one object makes Tap and the
    // master volumes use the same data as the event sounds.
    SetSettings(*settings_);
}

void GearbrawlGameSounds::Initialize() {
    // Volumes and first-run switches are applied here, before a handler can start a theme.
    GameSounds::Initialize();
    Preload();
    auto& bus = *signalBus_;
    // These handlers capture this, so the object must stay alive for as long as the bus can fire
    // them.
    bus.Subscribe<flow::SwitchingToHome>(std::function<void()>([this] { Play(settings_->music); }));
    bus.Subscribe<flow::LevelStarted>(std::function<void()>([this] { Play(settings_->battleMusic); }));
    bus.Subscribe<flow::LevelCompleting>(std::function<void()>([this] { OnLevelCompleting(); }));
    bus.Subscribe<flow::LevelFailing>(std::function<void()>([this] { LevelLost(); }));
    bus.Subscribe<wallet::TransactionCompleted>(std::function<void(const wallet::TransactionCompleted&)>(
        [this](const wallet::TransactionCompleted& transaction) { OnTransaction(transaction); }));
    entities_->OnNewEntity().Subscribe([this](combat::Entity& entity) { Listen(entity); });
}

void GearbrawlGameSounds::Preload() {
    const GearbrawlSoundSettings& s = *settings_;
    // The list points at the strings inside the settings instead of copying them. A new sound
    // field has to be added here to be loaded at start-up; an empty path is harmless because
    // ClipAt returns nullptr for it.
    std::vector<const std::string*> clips{
        &s.tap.clip,       &s.music.clip,         &s.battleMusic.clip,   &s.weaponDefault.clip, &s.hit.clip,
        &s.explosion.clip, &s.carDestroyed.clip,  &s.countdownTick.clip, &s.countdownGo.clip,   &s.levelWon.clip,
        &s.levelLost.clip, &s.crystalGained.clip, &s.craftingStep.clip,  &s.craftingDone.clip};
    for (const WeaponSound& weapon : s.weapons) clips.push_back(&weapon.sound.clip);
    for (const std::string* clip : clips) ClipAt(*clip);
}

void GearbrawlGameSounds::Listen(combat::Entity& entity) {
    auto* view = entity.gameObject().GetComponentInParent<cars::CharacterView>();
    // Worked out once and copied into the handlers below. An entity with no CharacterView above it
    // counts as not the player, but its hits and death are still heard.
    const bool player = view && view->IsPlayer();
    entity.OnHit().Subscribe([this, player](const combat::Hit& hit) {
        // A hit that did no damage makes no sound and no vibration.
        if (hit.damage > 0) Hit(hit.damageType, player);
    });
    entity.OnDeath().Subscribe([this, player](const combat::Hit&) { CarDestroyed(player); });
    // Every weapon strikes between its attack clip's markers: one hook sounds them all.
    if (!view) return;
    const cars::CarType type = view->Type();
    if (auto* weapon = view->gameObject().GetComponentInChildren<weapons::Weapon>(true))
        weapon->OnAttackStart.Subscribe([this, type] { WeaponAttack(type); });
}

void GearbrawlGameSounds::WeaponAttack(cars::CarType type) {
    // The first entry for the car type wins, so a second one with the same type is never reached.
    for (const WeaponSound& weapon : settings_->weapons)
        if (weapon.type == type) return GameSounds::Play(weapon.sound);
    GameSounds::Play(settings_->weaponDefault);
}

void GearbrawlGameSounds::Hit(combat::DamageType type, bool onPlayer) {
    // Explosion is the one damage type with its own sound; the others share the plain hit.
    GameSounds::Play(type == combat::DamageType::Explosion ? settings_->explosion : settings_->hit);
    if (onPlayer) Haptic(settings_->playerHitVibro);
}

void GearbrawlGameSounds::CarDestroyed(bool player) {
    GameSounds::Play(settings_->carDestroyed);
    if (player) Haptic(settings_->playerDestroyedVibro);
}

void GearbrawlGameSounds::CountdownStep(bool last) {
    GameSounds::Play(last ? settings_->countdownGo : settings_->countdownTick);
}

void GearbrawlGameSounds::LevelWon() {
    GameSounds::Play(settings_->levelWon);
    Haptic(settings_->levelWonVibro);
}

void GearbrawlGameSounds::LevelLost() {
    GameSounds::Play(settings_->levelLost);
    Haptic(settings_->levelLostVibro);
}

void GearbrawlGameSounds::CrystalGained() {
    GameSounds::Play(settings_->crystalGained);
}

void GearbrawlGameSounds::CraftingStep() {
    GameSounds::Play(settings_->craftingStep);
}

void GearbrawlGameSounds::CraftingDone() {
    GameSounds::Play(settings_->craftingDone);
}

void GearbrawlGameSounds::OnLevelCompleting() {
    // The battle ends with the player's car destroyed or as the last one left.
    cars::PlayerView* player = views_->Player();
    // A missing player counts as a loss, just as a dead one does, so LevelCompleting can still end
    // in the lost sound.
    const bool won = player && !player->Entity().IsDead();
    won ? LevelWon() : LevelLost();
}

void GearbrawlGameSounds::OnTransaction(const wallet::TransactionCompleted& transaction) {
    // The outer Type is a pointer to the currency and is tested first because IsCrystal needs a
    // real object; the inner one says what kind of transaction it was. Spending a crystal is
    // silent, since only Received passes.
    if (transaction.Type && transaction.Transaction.Type == wallet::TransactionType::Received &&
        IsCrystal(*transaction.Type))
        CrystalGained();
}

}  // namespace gb::sound
