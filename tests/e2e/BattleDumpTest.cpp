/*
 * Plays the first level headless with a fixed seed and checks the battle in the dumped state for
 * consistency. The checks hold for any fair outcome, whoever wins, so retuning the cars should
 * seldom break them. A second session in its own folder must then give an equal dump.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "support/GameProcess.h"
#include "support/TempDir.h"

namespace gb::e2e {
namespace {

using gb::test::GameProcess;

// One headless session that starts the first level and lets it play out on its own.
nlohmann::json PlayFirstLevel(const gb::test::TempDir& dir) {
    const auto state = dir / "state.json";
    const auto outcome = GameProcess::Run(GB_GEARBRAWL_BIN,
                                          {"--headless", "--frames", "7200", "--seed", "7", "--debug-action",
                                           "Start level@1", "--dump-state", state.string()},
                                          dir / "data", dir / "output.txt");
    if (outcome.exitCode != 0) throw std::runtime_error("the session failed: " + outcome.output);
    return nlohmann::json::parse(GameProcess::ReadFile(state));
}

TEST(BattleDumpTest, TheFirstLevelsBattleEndsByItselfAndASeedReplaysItExactly) {
    // Two folders, so the second session cannot pick up the first one's save.
    gb::test::TempDir first, second;
    const nlohmann::json state = PlayFirstLevel(first);

    const nlohmann::json& battle = state["battle"];
    EXPECT_EQ(battle["state"], "over");
    EXPECT_EQ(state["level"]["state"], "Completing");
    EXPECT_GT(battle["seconds"].get<double>(), 5);
    EXPECT_LT(battle["seconds"].get<double>(), 120);
    ASSERT_EQ(battle["cars"].size(), 4u);
    for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(battle["cars"][i]["bot"], true);
    EXPECT_EQ(battle["cars"][3]["bot"], false) << "the player's car comes last";
    int alive = 0, kills = 0, hits = 0;
    for (const auto& car : battle["cars"]) {
        alive += car["alive"].get<bool>() ? 1 : 0;
        kills += car["kills"].get<int>();
        hits += car["hitsLanded"].get<int>();
    }
    // With four cars at most three can die before one is left.
    EXPECT_LE(kills, 3) << "more kills than cars that died";
    EXPECT_GE(hits, kills) << "a kill without a landed hit";
    // The battle ends either with the player dead or with one car left; if the player lives, that
    // car is the player's.
    EXPECT_TRUE(!battle["cars"][3]["alive"].get<bool>() || alive == 1) << battle.dump(1);
    ASSERT_EQ(battle["placements"].size(), 4u);
    // Places count from 1: place 2 is `placements[1]`.
    const int place = battle["playerPlace"];
    EXPECT_EQ(battle["placements"][static_cast<std::size_t>(place - 1)], battle["cars"][3]["name"]);
    EXPECT_EQ(state["errors"], 0);

    EXPECT_EQ(PlayFirstLevel(second), state) << "the same seed played a different session";
}

}  // namespace
}  // namespace gb::e2e
