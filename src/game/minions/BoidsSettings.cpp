/*
 * Finds a group state's steering by linear search; the returned reference points into `settings`
 * and lasts only while that vector is unchanged.
 */
#include "game/minions/BoidsSettings.h"

#include "engine/core/Error.h"

namespace gb::minions {

const BoidsSetting& BoidsSettings::GetSettings(GroupStateType type) const {
    for (const BoidsSetting& setting : settings)
        if (setting.groupStateType == type) return setting;
    throw KeyNotFoundError("BoidsSettings has no setting for " + EnumToString(type));
}

}  // namespace gb::minions
