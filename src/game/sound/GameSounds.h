#pragma once
#include <map>
#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/core/AppInfo.h"
#include "engine/core/Random.h"
#include "engine/di/Interfaces.h"
#include "game/sound/AdvancedVibration.h"
#include "game/sound/Audio.h"
#include "game/sound/ContinuousVibration.h"
#include "game/sound/HapticType.h"
#include "game/sound/Music.h"
#include "game/sound/Vibration.h"

namespace gb::engine::di {
class Injector;
}

namespace gb::sound {

class ISounds;
class IVibrations;
struct SoundSettings;

// What the rest of the game calls to be heard and felt. Starting up sets the master levels and
// creates the three stored switches (a first run stores the defaults of the platform: iOS has its
// own, every other platform takes Android's), so the mixer is right from the first frame.
class GameSounds : public engine::di::IInitializable {
public:
    using Interfaces = engine::di::Interfaces<engine::di::IInitializable>;

    virtual ~GameSounds() = default;
    virtual void Inject(engine::di::Injector& in);
    void Initialize() override;

    // The override, or the settings' tap; then the tap vibration.
    void Tap(const Audio* overrideSound = nullptr);
    void Play(std::shared_ptr<const engine::audio::AudioClip> clip);
    void Play(const Audio& sound);
    void Play(const Music& music);
    void Haptic(HapticType type);
    void Haptic(const Vibration& vibration);
    void Haptic(const ContinuousVibration& vibration);
    void Haptic(const AdvancedVibration& vibration);

    ISounds& Sounds() const { return *sounds_; }
    IVibrations& Vibrations() const { return *vibrations_; }

protected:
    // The clip at a resource path, made on first use and kept (nullptr for no path).
    std::shared_ptr<const engine::audio::AudioClip> ClipAt(const std::string& path);
    // The settings the game runs with (a subclass may keep a richer type).
    const SoundSettings& Settings() const { return *settings_; }
    void SetSettings(const SoundSettings& settings) { settings_ = &settings; }

private:
    ISounds* sounds_ = nullptr;
    IVibrations* vibrations_ = nullptr;
    const SoundSettings* settings_ = nullptr;
    // Which platform's first-run switches apply.
    engine::core::PlatformKind platform_ = engine::core::PlatformKind::Editor;
    // Pitches come from a generator of their own: how a sound varies must not change what the
    // seeded game draws next.
    engine::core::RandomGenerator pitches_{0x50D5};
    // Playing a sound during a fight allocates nothing: the clips are looked up here.
    std::map<std::string, std::shared_ptr<const engine::audio::AudioClip>, std::less<>> clips_;
};

}  // namespace gb::sound
