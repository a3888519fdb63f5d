/*
 * Plays the game from Tick, which chooses its work by the battle state. While a fight runs, the
 * brain drives and nothing else happens; otherwise the finger is lifted, an ended battle is
 * recorded once, and every few frames the result windows and then the home window are looked for
 * and pressed. Signals for started and completed levels re-arm the recording and count towards the
 * level limit. Initialize must come before the first Tick, because it builds the brain.
 */
#include "game/autoplay/AutoplayDriver.h"

#include "engine/app/Engine.h"
#include "engine/core/EnumNames.h"
#include "engine/core/Log.h"
#include "engine/di/Container.h"
#include "engine/di/SignalBus.h"
#include "engine/scene/GameObject.h"
#include "game/autoplay/AutoplayReport.h"
#include "game/autoplay/IHomeStrategy.h"
#include "game/cars/PlayerView.h"
#include "game/combat/Character.h"
#include "game/input/Joystick.h"
#include "game/levels/ILevelProvider.h"
#include "game/levels/ILevelWeaponProvider.h"
#include "game/signals/LevelCompleted.h"
#include "game/signals/LevelStarted.h"
#include "game/spawning/CharacterPlacement.h"
#include "game/spawning/CharactersDeathChecker.h"
#include "game/spawning/ICharacterViewsProvider.h"
#include "game/ui/UiTapper.h"

namespace gb::autoplay {

void AutoplayDriver::Inject(engine::di::Injector& in) {
    in(options_)(engine_)(container_)(signalBus_)(tapper_)(joystick_)(views_)(deathChecker_)(placement_)(levelProvider_)(levelWeapons_)(home_);
}

void AutoplayDriver::Initialize() {
    const auto& info = engine_->info();
    brain_.emplace(engine_->pointer(), *container_, *joystick_, *views_,
                   glm::vec2(static_cast<float>(info.screenWidth), static_cast<float>(info.screenHeight)));
    signalBus_->Subscribe<flow::LevelStarted>(this, &AutoplayDriver::NoteLevelStarted);
    signalBus_->Subscribe<flow::LevelCompleted>(std::function<void()>([this] { ++finishedLevels_; }));
    engine::core::Log::Info(
        "<color=yellow>Autoplay:</color> playing " +
        (options_->levels > 0 ? std::to_string(options_->levels) + " levels" : std::string("until the run ends")));
}

void AutoplayDriver::NoteLevelStarted() {
    resultRecorded_ = false;
    cars::PlayerView* player = views_->Player();
    carType_ = player ? EnumToString(player->Type()) : std::string();
}

bool AutoplayDriver::IsShown(const char* path) const {
    engine::scene::GameObject* element = tapper_->Find(path);
    return element && element->activeInHierarchy();
}

// The cooldown starts only when the tap succeeds, so after a false result the caller can still try
// another button in the same frame.
bool AutoplayDriver::PressIfShown(const char* path) {
    if (!IsShown(path) || !tapper_->Tap(path)) return false;
    pressCooldown_ = kFramesAfterPress;
    return true;
}

void AutoplayDriver::Tick() {
    if (done_) return;
    const bool fighting = deathChecker_->State() == spawning::BattleState::Running;
    if (fighting) {
        // The player's car comes with the fight, after the level started.
        if (carType_.empty() && views_->Player()) carType_ = EnumToString(views_->Player()->Type());
        brain_->Drive();
        return;
    }
    // Done on every frame out of a fight, so no drag is still held when a button is tapped.
    brain_->LetGo();
    // Taken before the cooldown and the presses, so the result is stored before a tap can move the
    // game on. The flag keeps a battle that stays Over for many frames to one record.
    if (deathChecker_->State() == spawning::BattleState::Over && !resultRecorded_) RecordResult();
    // A cooldown of 12 skips 11 ticks and lets the twelfth through; at 0 the look happens at once.
    if (pressCooldown_ > 0 && --pressCooldown_ > 0) return;
    // Finding a window walks the whole scene: out of a fight it looks only every few frames.
    pressCooldown_ = kFramesBetweenLooks;
    if (PressIfShown(kNextButton) || PressIfShown(kRestartButton)) return;
    if (!IsShown(kHomeButton)) return;
    // Reached only with the home button showing: with levels at 3, the third completed level does
    // not quit the run until the game is back at home.
    if (options_->levels > 0 && finishedLevels_ >= options_->levels) {
        done_ = true;
        engine::core::Log::Info("<color=yellow>Autoplay:</color> " + std::to_string(finishedLevels_) +
                                " levels played");
        engine_->RequestQuit();
        return;
    }
    if (home_->ActAtHome(*tapper_)) pressCooldown_ = kFramesAfterPress;
}

void AutoplayDriver::RecordResult() {
    resultRecorded_ = true;
    if (!options_->report) return;
    AutoplayReport::Level result;
    const levels::Level& level = levelProvider_->CurrentLevel();
    result.number = level.LevelNumber;
    result.id = level.Config.LevelId;
    result.car = carType_;
    result.place = placement_->GetPlayerPlacements();
    result.seconds = deathChecker_->Seconds();
    const std::string crystal = levelWeapons_->GetReceivedItemId(level.Config);
    if (!crystal.empty()) result.crystal = crystal;
    const auto cars = views_->Characters();
    result.cars = static_cast<int>(cars.size());
    for (const auto& character : placement_->GetCharacterPlacement()) {
        if (!character) continue;
        // The character's own name stands in when no view belongs to it.
        std::string type = character->Name();
        for (cars::CharacterView* car : cars)
            if (car->Character() == character) type = EnumToString(car->Type());
        result.placements.push_back(type);
    }
    options_->report->Add(std::move(result));
}

}  // namespace gb::autoplay
