#pragma once
#include <filesystem>
#include <string>
#include <vector>

#include "sim/SimBattle.h"

namespace gb::sim {

// The simulator's findings, written to an output folder: duels.csv (win rates of each car type
// against each other type, with counts), levels.csv (per level: battle length, the player's place
// distribution, kills per weapon), summary.json, and report.html (a heat map of the win rates and
// the distributions, drawn as inline SVG, no scripts). Same battles in, same bytes out.
class SimReport {
public:
    struct Battle {
        BattleSpec spec;
        BattleOutcome outcome;
    };

    SimReport(std::vector<std::string> types, std::vector<Battle> battles, std::uint64_t seed)
        : types_(std::move(types)), battles_(std::move(battles)), seed_(seed) {}

    std::string DuelsCsv() const;
    std::string LevelsCsv() const;
    std::string SummaryJson() const;
    std::string Html() const;
    // Each file goes to a temporary name first and is renamed into place, so a failure leaves no
    // half-written file; false, with `problem` saying why, when the folder cannot be written.
    bool Write(const std::filesystem::path& folder, std::string& problem) const;

private:
    struct DuelTally {
        int battles = 0, wins = 0, losses = 0;  // of the row type against the column type
    };
    struct LevelTally {
        int number = 0;
        std::string id;
        int battles = 0, finished = 0;
        double totalSeconds = 0;
        float shortest = 0, longest = 0;
        std::vector<int> places;  // places[p - 1]: battles the player ended in place p
        std::map<std::string, int> kills;
    };
    DuelTally Duel(const std::string& row, const std::string& column) const;
    std::vector<LevelTally> Levels() const;
    bool HasDuels() const;

    std::vector<std::string> types_;
    std::vector<Battle> battles_;
    std::uint64_t seed_;
};

}  // namespace gb::sim
