#pragma once
#include <cstdint>
#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace gb::sim {

// One battle the simulator asks for: a duel of two car types (the first driven by the player
// brain, the second a bot) in a level's arena, or a free-for-all of one shipped level.
struct BattleSpec {
    enum class Kind { Duel, Level };
    Kind kind = Kind::Duel;
    std::string first, second;  // car types of a duel
    int levelNumber = 1;        // the level played (a duel keeps one of its bot spawners)
    std::uint64_t seed = 0;

    nlohmann::json ToJson() const;
};

// What one battle came to.
struct BattleOutcome {
    bool finished = false;  // the fight ended before the battle's frame budget did
    std::string error;      // why the battle could not be fought, when it could not
    std::string levelId;
    float seconds = 0;    // game time the fight lasted
    int frames = 0;       // frames the whole run took, start-up and home included
    int playerPlace = 0;  // 1 is the winner; 0 when unfinished
    int cars = 0;
    std::vector<std::string> placements;       // car types, best first
    std::map<std::string, int> killsByWeapon;  // the killer's car type (its weapon) -> kills
    struct Start {
        std::string type;
        float x = 0, z = 0, heading = 0;  // on the ground; heading in degrees about the vertical
        int health = 0;
    };
    std::vector<Start> starts;  // where the cars started, in the order they appeared

    nlohmann::json ToJson() const;
    static BattleOutcome FromJson(const nlohmann::json& json);
};

// Fights one battle in this process, headless on the virtual clock, from a fresh data folder.
BattleOutcome FightBattle(const BattleSpec& spec, const std::filesystem::path& assets);

}  // namespace gb::sim
