#pragma once
#include <string>

namespace gb::levels {

// The player's display name, kept in the save.
class IUserDataProvider {
public:
    virtual ~IUserDataProvider() = default;
    virtual const std::string& Name() const = 0;
    // False (and nothing saved) for an empty name or the current one.
    virtual bool TrySetName(const std::string& newName) = 0;
};

}  // namespace gb::levels
