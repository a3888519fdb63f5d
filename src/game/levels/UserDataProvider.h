/*
 * Holds the display name between the save system, which reads and writes it through Serialize and
 * Deserialize, and callers, which change it through TrySetName.
 */
#pragma once
#include <string>

#include "game/levels/IUserDataProvider.h"
#include "game/levels/UserSave.h"
#include "game/saves/SaveableComponent.h"

namespace gb::levels {

// The player's display name, saved as the "User" block.
class UserDataProvider : public saves::SaveableComponent<UserSave>, public IUserDataProvider {
public:
    using Interfaces = engine::di::Interfaces<IUserDataProvider, engine::di::IInitializable>;

    void Inject(engine::di::Injector& in) { SaveableComponent::Inject(in); }

    const std::string& Name() const override { return name_; }
    // False for an empty or unchanged name, which then causes no save.
    bool TrySetName(const std::string& newName) override;

    UserSave Serialize() const override;
    void Deserialize(const UserSave& save, engine::serial::UtcDateTime lastSaveTime) override;

private:
    // Empty at construction; the default in UserSave reaches it only through Deserialize.
    std::string name_;
};

}  // namespace gb::levels
