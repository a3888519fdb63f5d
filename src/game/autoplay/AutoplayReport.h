#pragma once
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

namespace gb::autoplay {

// What an autoplayed session did, level by level: filled by the autoplayer, read by whoever
// started it once the run is over (the state dump, the summary, the balance simulator).
class AutoplayReport {
public:
    struct Level {
        int number = 0;
        std::string id;
        std::string car;                      // the player's car type
        std::optional<int> place;             // 1 is the winner
        std::optional<std::string> crystal;   // the crystal the level granted, if any
        float seconds = 0;                    // game time the fight lasted
        int cars = 0;                         // cars in the fight, the player's included
        std::vector<std::string> placements;  // car types, best first
    };

    void Add(Level level) { levels_.push_back(std::move(level)); }
    const std::vector<Level>& levels() const { return levels_; }
    nlohmann::json ToJson() const;
    // A few lines for a person: levels played, places, crystals won, cars used.
    std::string Summary() const;

private:
    std::vector<Level> levels_;
};

}  // namespace gb::autoplay
