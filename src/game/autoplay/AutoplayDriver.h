#pragma once
#include <optional>
#include <string>

#include "engine/di/Interfaces.h"
#include "game/autoplay/AutoplayOptions.h"
#include "game/autoplay/PlayerBrain.h"

namespace gb::engine::app {
class Engine;
}
namespace gb::engine::di {
class Injector;
class SignalBus;
}  // namespace gb::engine::di
namespace gb::levels {
class ILevelProvider;
class ILevelWeaponProvider;
}  // namespace gb::levels
namespace gb::spawning {
class CharactersDeathChecker;
class CharacterPlacement;
}  // namespace gb::spawning
namespace gb::ui {
class UiTapper;
}

namespace gb::autoplay {

class AutoplayReport;
class IHomeStrategy;

// Plays the game with nobody at the screen: at home it leaves the choice to the home strategy,
// in a battle the player brain drives the car, and on the result windows it presses the button
// that goes on. Every press goes through the same input path a finger uses. After `levels`
// finished levels (none: never) it ends the run once it is back at home, so the last level's
// progress has been saved.
class AutoplayDriver : public engine::di::IInitializable, public engine::di::ITickable {
public:
    using Interfaces = engine::di::Interfaces<engine::di::IInitializable, engine::di::ITickable>;
    static constexpr const char* kNextButton = "LevelCompletedWindow/Next";
    static constexpr const char* kRestartButton = "LevelFailedWindow/Restart";
    static constexpr const char* kHomeButton = "CraftingWindow/Start";
    // Frames left for a window to answer a press before the next one.
    static constexpr int kFramesAfterPress = 30;
    // Frames between looks for a window to press, out of a fight.
    static constexpr int kFramesBetweenLooks = 12;

    void Inject(engine::di::Injector& in);
    void Initialize() override;
    void Tick() override;

private:
    bool IsShown(const char* path) const;
    bool PressIfShown(const char* path);
    void NoteLevelStarted();
    void RecordResult();

    const AutoplayOptions* options_ = nullptr;
    engine::app::Engine* engine_ = nullptr;
    engine::di::Container* container_ = nullptr;
    engine::di::SignalBus* signalBus_ = nullptr;
    ui::UiTapper* tapper_ = nullptr;
    input::Joystick* joystick_ = nullptr;
    spawning::ICharacterViewsProvider* views_ = nullptr;
    spawning::CharactersDeathChecker* deathChecker_ = nullptr;
    spawning::CharacterPlacement* placement_ = nullptr;
    levels::ILevelProvider* levelProvider_ = nullptr;
    levels::ILevelWeaponProvider* levelWeapons_ = nullptr;
    IHomeStrategy* home_ = nullptr;
    std::optional<PlayerBrain> brain_;
    std::string carType_;
    bool resultRecorded_ = true;  // nothing to record before a level starts
    int finishedLevels_ = 0;
    int pressCooldown_ = 0;
    bool done_ = false;
};

}  // namespace gb::autoplay
