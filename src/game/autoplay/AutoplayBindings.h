#pragma once
#include "game/autoplay/AutoplayOptions.h"

namespace gb::engine::di {
class Container;
}

namespace gb::autoplay {

// The autoplayer's services, for runs that ask for it: the driver, its options and what it does
// at home. The game's installer adds them; without Enable they are not there at all.
class AutoplayBindings {
public:
    // Autoplays every game this process runs from now on (the command line's --autoplay).
    static void Enable(AutoplayOptions options);
    static void Disable();
    // Binds the autoplayer into the application container when it is enabled.
    static void InstallInto(engine::di::Container& container);
};

}  // namespace gb::autoplay
