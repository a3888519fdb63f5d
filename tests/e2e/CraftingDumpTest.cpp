#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "support/GameProcess.h"
#include "support/TempDir.h"

namespace gb::e2e {
namespace {

using gb::test::GameProcess;

nlohmann::json CraftingSession(const gb::test::TempDir& dir, std::vector<std::string> arguments) {
    const auto state = dir / "state.json";
    arguments.insert(arguments.end(), {"--headless", "--seed", "3", "--dump-state", state.string()});
    const auto outcome = GameProcess::Run(GB_GEARBRAWL_BIN, arguments, dir / "data", dir / "output.txt");
    if (outcome.exitCode != 0) throw std::runtime_error("the session failed: " + outcome.output);
    return nlohmann::json::parse(GameProcess::ReadFile(state));
}

// From a fresh data folder: win level 1 (it grants the bat), go home, put the bat on the bench
// and craft it, all through the real input path. Nobody presses START: the end of the crafting
// presentation starts level 2, driven with the bat.
TEST(CraftingDumpTest, CraftingTheBatStartsTheNextLevelWithItAndARestartKeepsTheCraftingState) {
    gb::test::TempDir dir;
    const nlohmann::json state =
        CraftingSession(dir, {"--frames", "1500", "--debug-action", "Tap CraftingWindow/Start@2", "--debug-action",
                      "Level complete@6", "--debug-action", "Tap LevelCompletedWindow/Next@9", "--debug-action",
                      "TapRoom Bat@12", "--debug-action", "TapRoom CraftingArea@14"});

    EXPECT_EQ(state["errors"], 0);
    EXPECT_EQ(state["level"]["number"], 2);
    EXPECT_EQ(state["level"]["state"], "Started");
    ASSERT_FALSE(state["battle"]["cars"].empty());
    const auto& player = state["battle"]["cars"].back();
    EXPECT_EQ(player["bot"], false);
    EXPECT_EQ(player["type"], "Bat");
    const nlohmann::json crafting = state["crafting"];
    EXPECT_EQ(crafting["lastCrystal"], "Bat");
    EXPECT_EQ(crafting["owned"], (nlohmann::json{{"Bat", 1}}));
    EXPECT_EQ(crafting["onBench"], nullptr);  // the room is gone with the level's start
    EXPECT_EQ(crafting["usage"], (nlohmann::json{{"Bat", 1}, {"Spider", 1}}));

    const nlohmann::json restarted = CraftingSession(dir, {"--frames", "120"});
    EXPECT_EQ(restarted["level"]["number"], 2);
    EXPECT_EQ(restarted["crafting"], crafting);
    EXPECT_EQ(restarted["errors"], 0);
}

}  // namespace
}  // namespace gb::e2e
