#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

namespace gb::combat {

// One participant of a battle. Two characters are equal when they are of the same class with
// the same Id and IsPlayer; the name plays no part.
class Character {
public:
    Character(int id, std::string name, bool isPlayer = false);
    virtual ~Character() = default;

    int Id() const { return id_; }
    const std::string& Name() const { return name_; }
    bool IsPlayer() const { return isPlayer_; }

    // (Id x 397) xor (1 for the player, else 0), in 32-bit arithmetic that wraps.
    std::int32_t HashCode() const;

    bool operator==(const Character& other) const;

private:
    int id_;
    std::string name_;
    bool isPlayer_;
};

}  // namespace gb::combat

template <>
struct std::hash<gb::combat::Character> {
    std::size_t operator()(const gb::combat::Character& character) const noexcept {
        return static_cast<std::size_t>(static_cast<std::uint32_t>(character.HashCode()));
    }
};
