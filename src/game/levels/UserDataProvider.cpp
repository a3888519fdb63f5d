/*
 * Keeps the player's name and schedules a save when it really changes.
 */
#include "game/levels/UserDataProvider.h"

#include "engine/core/Log.h"

namespace gb::levels {

bool UserDataProvider::TrySetName(const std::string& newName) {
    if (newName.empty() || newName == name_) return false;
    name_ = newName;
    engine::core::Log::Info("Name changed to: <color=yellow>" + name_ + "</color>");
    ScheduleSave();
    return true;
}

UserSave UserDataProvider::Serialize() const {
    UserSave save;
    save.Name = name_;
    return save;
}

void UserDataProvider::Deserialize(const UserSave& save, engine::serial::UtcDateTime) {
    // Written directly rather than through TrySetName, so loading neither logs a change nor
    // schedules another save.
    name_ = save.Name;
}

}  // namespace gb::levels
