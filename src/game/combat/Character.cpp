/*
 * Hash and equality both use the id and the player flag, so equal characters hash alike.
 */
#include "game/combat/Character.h"

#include <typeinfo>
#include <utility>

namespace gb::combat {

Character::Character(int id, std::string name, bool isPlayer) : id_(id), name_(std::move(name)), isPlayer_(isPlayer) {}

std::int32_t Character::HashCode() const {
    // Unsigned, so large ids wrap instead of overflowing. Id 3 gives 1191 for a bot and 1190 for
    // the player.
    const std::uint32_t scaled = static_cast<std::uint32_t>(id_) * 397u;
    return static_cast<std::int32_t>(scaled ^ (isPlayer_ ? 1u : 0u));
}

bool Character::operator==(const Character& other) const {
    return typeid(*this) == typeid(other) && id_ == other.id_ && isPlayer_ == other.isPlayer_;
}

}  // namespace gb::combat
