#pragma once
#include <vector>

#include "game/minions/BoidsSetting.h"

namespace gb::minions {

// The swarm's steering for each group state, read from Settings/BoidsSettings.
class BoidsSettings {
public:
    std::vector<BoidsSetting> settings;

    template <class V>
    static void Reflect(V& v) {
        v("settings", &BoidsSettings::settings);
    }

    // The first setting of `type`; a KeyNotFoundError names the state when there is none.
    const BoidsSetting& GetSettings(GroupStateType type) const;
};

}  // namespace gb::minions
