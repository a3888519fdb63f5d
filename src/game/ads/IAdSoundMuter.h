#pragma once

namespace gb::ads {

// Silences the game's sound while an ad plays, without touching the player's sound switches.
// The sound module binds it; a game without sound simply has nothing to mute.
class IAdSoundMuter {
public:
    virtual ~IAdSoundMuter() = default;
    virtual void Mute() = 0;
    virtual void Unmute() = 0;
};

}  // namespace gb::ads
