/*
 * Turns the collected levels into two outputs, a JSON object for programs and a short text for
 * people, both in the order the levels were added.
 */
#include "game/autoplay/AutoplayReport.h"

namespace gb::autoplay {

// A missing place or crystal is written as null and not left out, so each level entry has the same
// keys.
nlohmann::json AutoplayReport::ToJson() const {
    nlohmann::json levels = nlohmann::json::array();
    for (const auto& level : levels_)
        levels.push_back({{"number", level.number},
                          {"id", level.id},
                          {"car", level.car},
                          {"place", level.place ? nlohmann::json(*level.place) : nlohmann::json(nullptr)},
                          {"crystal", level.crystal ? nlohmann::json(*level.crystal) : nlohmann::json(nullptr)},
                          {"seconds", level.seconds},
                          {"cars", level.cars},
                          {"placements", level.placements}});
    return {{"levelsPlayed", levels_.size()}, {"levels", levels}};
}

std::string AutoplayReport::Summary() const {
    std::string text = "Autoplay: " + std::to_string(levels_.size()) + " levels played\n";
    for (const auto& level : levels_) {
        // For example, place 2 among 8 cars with no crystal ends the line with "place 2 of 8" and
        // a newline.
        text += "  level " + std::to_string(level.number) + " (" + level.id + ") with " + level.car + ": ";
        text += level.place ? "place " + std::to_string(*level.place) + " of " + std::to_string(level.cars)
                            : std::string("no place");
        text += level.crystal ? ", won the " + *level.crystal + " crystal\n" : std::string("\n");
    }
    return text;
}

}  // namespace gb::autoplay
