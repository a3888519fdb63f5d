/*
 * Holds the data behind the game's event sounds and vibrations, on top of the shared sound
 * settings. GearbrawlGameSounds reads it each time an event happens, and Reflect names each field
 * to a visitor so that the values can be filled in by name. A new Audio field needs a line in
 * Reflect and, to be loaded at start-up, an entry in GearbrawlGameSounds::Preload.
 */
#pragma once
#include <vector>

#include "game/sound/Audio.h"
#include "game/sound/HapticType.h"
#include "game/sound/Music.h"
#include "game/sound/SoundSettings.h"
#include "game/sound/WeaponSound.h"

namespace gb::sound {

// Settings/GearbrawlSoundSettings: the framework's settings (`music` is the home theme) and the
// sounds of the game's own events.
struct GearbrawlSoundSettings : SoundSettings {
    // Starts on LevelStarted; the inherited music starts on SwitchingToHome.
    Music battleMusic;
    Audio weaponDefault;               // a weapon without its own sound
    // Searched from the front for the attacking car's type, with weaponDefault used when nothing
    // matches.
    std::vector<WeaponSound> weapons;  // per car type
    // Used for every damage type except Explosion.
    Audio hit;
    Audio explosion;  // mines, blasts
    Audio carDestroyed;
    Audio countdownTick;
    Audio countdownGo;
    Audio levelWon;
    Audio levelLost;
    Audio crystalGained;
    Audio craftingStep;
    Audio craftingDone;
    // Added to the hit sound only when the player's own car is damaged.
    HapticType playerHitVibro = HapticType::LightImpact;
    HapticType playerDestroyedVibro = HapticType::HeavyImpact;
    HapticType levelWonVibro = HapticType::Success;
    HapticType levelLostVibro = HapticType::Failure;

    template <class V>
    static void Reflect(V& v) {
        // Visits the inherited fields too; without this call the visitor would not see the master
        // volumes, the home theme or the tap.
        SoundSettings::Reflect(v);
        v("battleMusic", &GearbrawlSoundSettings::battleMusic);
        v("weaponDefault", &GearbrawlSoundSettings::weaponDefault);
        v("weapons", &GearbrawlSoundSettings::weapons);
        v("hit", &GearbrawlSoundSettings::hit);
        v("explosion", &GearbrawlSoundSettings::explosion);
        v("carDestroyed", &GearbrawlSoundSettings::carDestroyed);
        v("countdownTick", &GearbrawlSoundSettings::countdownTick);
        v("countdownGo", &GearbrawlSoundSettings::countdownGo);
        v("levelWon", &GearbrawlSoundSettings::levelWon);
        v("levelLost", &GearbrawlSoundSettings::levelLost);
        v("crystalGained", &GearbrawlSoundSettings::crystalGained);
        v("craftingStep", &GearbrawlSoundSettings::craftingStep);
        v("craftingDone", &GearbrawlSoundSettings::craftingDone);
        v("playerHitVibro", &GearbrawlSoundSettings::playerHitVibro);
        v("playerDestroyedVibro", &GearbrawlSoundSettings::playerDestroyedVibro);
        v("levelWonVibro", &GearbrawlSoundSettings::levelWonVibro);
        v("levelLostVibro", &GearbrawlSoundSettings::levelLostVibro);
    }
};

}  // namespace gb::sound
