/*
 * Sets IsActive from the setting's list, then lets the subclass read its values.
 */
#include "game/minions/AgentBehaviour.h"

namespace gb::minions {

void AgentBehaviour::ApplyBoidsSettings(const BoidsSetting& setting) {
    IsActive = setting.Has(Type());
    ReadSetting(setting);
}

}  // namespace gb::minions
