// Autoplayed sessions, their replays and their determinism, run as a player or CI would.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "support/GameProcess.h"
#include "support/TempDir.h"

namespace gb::test {
namespace {

// Run in a fresh data folder; returns the dump without the fields that measure the wall clock.
struct PlayedRun {
    GameProcess::Outcome outcome;
    nlohmann::json dump;
};

// The name picks the data folder, the dump and the output file inside the shared scratch folder.
// Two runs with the same name would share a data folder, and the second would start from the first
// one's save.
PlayedRun Play(std::vector<std::string> arguments, const TempDir& scratch, const std::string& name) {
    const auto data = scratch / (name + "-data");
    const auto dump = scratch / (name + ".json");
    arguments.insert(arguments.end(), {"--headless", "--dump-state", dump.string()});
    PlayedRun run{GameProcess::Run(GB_GEARBRAWL_BIN, arguments, data, scratch / (name + ".out")), nullptr};
    // Parsing without exceptions lets a test look at the exit code and output of a run that was
    // refused and left no readable dump.
    run.dump = nlohmann::json::parse(GameProcess::ReadFile(dump), nullptr, false);
    return run;
}

class AutoplayReplay : public ::testing::Test {
protected:
    // One recorded two-level session shared by the tests: it is the slow part.
    static void SetUpTestSuite() {
        // The folder outlives the single tests: they read `two.replay` and `recorded-data` from
        // it, so it is created before the recording and deleted once the suite ends.
        scratch_ = new TempDir;
        recorded_ = new PlayedRun(
            Play({"--autoplay", "--levels", "2", "--seed", "3", "--record", (*scratch_ / "two.replay").string()},
                 *scratch_, "recorded"));
    }
    static void TearDownTestSuite() {
        delete recorded_;
        delete scratch_;
    }
    static TempDir* scratch_;
    static PlayedRun* recorded_;
};
TempDir* AutoplayReplay::scratch_ = nullptr;
PlayedRun* AutoplayReplay::recorded_ = nullptr;

TEST_F(AutoplayReplay, PlaysTheLevelsAndReportsThem) {
    const PlayedRun& run = *recorded_;
    ASSERT_EQ(run.outcome.exitCode, 0) << run.outcome.output;
    EXPECT_EQ(run.dump["errors"], 0) << run.outcome.output;
    // The number is that of the level to come: levels 1 and 2 are played, so 3 is next.
    EXPECT_EQ(run.dump["level"]["number"], 3);
    EXPECT_EQ(run.dump["autoplay"]["levelsPlayed"], 2);
    for (const auto& level : run.dump["autoplay"]["levels"]) {
        EXPECT_TRUE(level["place"].is_number()) << level.dump();
        EXPECT_FALSE(level["car"].get<std::string>().empty());
    }
    EXPECT_NE(run.outcome.output.find("Autoplay: 2 levels played"), std::string::npos) << run.outcome.output;
}

// Level 1 grants the bat: at home the autoplayer crafts it, and level 2 is driven with it.
TEST_F(AutoplayReplay, CraftsTheWonCrystalAndDrivesItNext) {
    const PlayedRun& run = *recorded_;
    ASSERT_EQ(run.outcome.exitCode, 0) << run.outcome.output;
    const auto& levels = run.dump["autoplay"]["levels"];
    // Indexing past the end of a const JSON array is undefined, so the size is asserted before
    // levels 0 and 1 are read.
    ASSERT_EQ(levels.size(), 2u);
    // What follows rests on winning level 1 with this seed. A change in the game's balance can
    // break that, and the message then points to the seed rather than to the crafting.
    ASSERT_EQ(levels[0]["place"], 1) << "the seed no longer wins level 1";
    EXPECT_EQ(levels[0]["crystal"], "Bat");
    EXPECT_EQ(levels[1]["car"], "Bat");
    EXPECT_NE(run.outcome.output.find("crafting the Bat"), std::string::npos) << run.outcome.output;
    const auto& crafting = run.dump["crafting"];
    EXPECT_EQ(crafting["lastCrystal"], "Bat");
    EXPECT_EQ(crafting["owned"], (nlohmann::json{{"Bat", 1}}));
    EXPECT_EQ(crafting["usage"], (nlohmann::json{{"Bat", 1}, {"Spider", 1}}));
}

// The run ends at home once the last level's progress is saved: a restart carries on from there.
TEST_F(AutoplayReplay, TheSaveHoldsTheProgressAfterARestart) {
    // Calls GameProcess directly because Play would make a new data folder, while this run must
    // start from the one the recording left. No other test here uses that folder, so the restart
    // may write to it.
    const auto dump = *scratch_ / "restarted.json";
    const auto outcome =
        GameProcess::Run(GB_GEARBRAWL_BIN, {"--headless", "--frames", "120", "--dump-state", dump.string()},
                         *scratch_ / "recorded-data", *scratch_ / "restarted.out");
    ASSERT_EQ(outcome.exitCode, 0) << outcome.output;
    const auto restarted = nlohmann::json::parse(GameProcess::ReadFile(dump));
    EXPECT_EQ(restarted["level"]["number"], recorded_->dump["level"]["number"]);
    EXPECT_EQ(restarted["crafting"]["lastCrystal"], "Bat");
    EXPECT_EQ(restarted["errors"], 0) << outcome.output;
}

// No seed or level count is passed: whatever the run needs to end in the same state has to come
// from the replay.
TEST_F(AutoplayReplay, TheReplayReachesTheSameState) {
    const PlayedRun replayed = Play({"--replay", (*scratch_ / "two.replay").string()}, *scratch_, "replayed");
    ASSERT_EQ(replayed.outcome.exitCode, 0) << replayed.outcome.output;
    // A copy, since the recorded dump is shared with the other tests and one field is removed from
    // it.
    nlohmann::json recorded = recorded_->dump;
    // The replay is not autoplayed: the autoplayer's own account is not part of the game's state.
    recorded.erase("autoplay");
    EXPECT_EQ(replayed.dump, recorded);
}

// A scripted session: its debug actions run again, and its taps come back as the recorded fingers.
TEST_F(AutoplayReplay, AScriptedSessionReplaysToo) {
    const auto file = *scratch_ / "scripted.replay";
    const PlayedRun recorded =
        Play({"--frames", "900", "--record", file.string(), "--debug-action", "Tap CraftingWindow/Start@2",
              "--debug-action", "Level complete@6", "--debug-action", "Tap LevelCompletedWindow/Next@9"},
             *scratch_, "scripted");
    ASSERT_EQ(recorded.outcome.exitCode, 0) << recorded.outcome.output;
    // Makes sure the script had an effect. If the taps missed, two idle sessions would match below
    // and prove nothing.
    ASSERT_EQ(recorded.dump["level"]["number"], 2) << recorded.outcome.output;
    const PlayedRun replayed = Play({"--replay", file.string()}, *scratch_, "scripted-replayed");
    ASSERT_EQ(replayed.outcome.exitCode, 0) << replayed.outcome.output;
    EXPECT_EQ(replayed.dump, recorded.dump);
}

// The second run leaves out `--record`, so equal dumps also show that recording does not change
// the game. For the other seed only the battle is compared, so a difference elsewhere in the dump
// cannot satisfy the check.
TEST_F(AutoplayReplay, SameSeedSameGameOtherSeedAnother) {
    const PlayedRun again = Play({"--autoplay", "--levels", "2", "--seed", "3"}, *scratch_, "again");
    EXPECT_EQ(again.dump, recorded_->dump);
    const PlayedRun other = Play({"--autoplay", "--levels", "2", "--seed", "4"}, *scratch_, "other");
    EXPECT_NE(other.dump["battle"], recorded_->dump["battle"]);
}

TEST_F(AutoplayReplay, OtherGameDataIsRefusedNamingTheDifference) {
    const auto assets = *scratch_ / "assets";
    std::filesystem::copy(GB_ASSETS_DIR, assets, std::filesystem::copy_options::recursive);
    // A trailing newline leaves the meaning of the JSON as it was, so the refusal has to come from
    // comparing the file's content, not its parsed values. The change goes into a copy, which
    // keeps the real assets intact for other tests.
    std::ofstream(assets / "Configs" / "levels_settings.json", std::ios::app) << "\n";
    const PlayedRun run =
        Play({"--replay", (*scratch_ / "two.replay").string(), "--assets", assets.string()}, *scratch_, "mismatch");
    EXPECT_EQ(run.outcome.exitCode, 1);
    EXPECT_NE(run.outcome.output.find("other game data"), std::string::npos) << run.outcome.output;
    EXPECT_NE(run.outcome.output.find("Configs/levels_settings.json differs"), std::string::npos) << run.outcome.output;
}

TEST_F(AutoplayReplay, DamagedReplaysAreRefusedWithoutACrash) {
    const std::string good = GameProcess::ReadFile(*scratch_ / "two.replay");
    // The truncated case keeps the first third of a good replay. The edited one swaps the 8
    // characters of `"seed":3` for as many others, so the text keeps its length and form and only
    // its content gives it away. If the replay format stops writing the seed like this, find
    // returns npos and replace throws.
    const struct {
        const char* name;
        std::string text;
        const char* says;
    } cases[] = {
        {"truncated", good.substr(0, good.size() / 3), "truncated or damaged"},
        {"garbage", "PK\x03\x04 not a replay", "truncated or damaged"},
        {"edited", std::string(good).replace(good.find("\"seed\":3"), 8, "\"seed\":5"), "was edited"},
    };
    for (const auto& c : cases) {
        const auto file = *scratch_ / (std::string(c.name) + ".replay");
        // The temporary stream closes at the end of the statement, so the text is on disk before
        // the game opens it.
        std::ofstream(file, std::ios::binary) << c.text;
        const PlayedRun run = Play({"--replay", file.string()}, *scratch_, c.name);
        // Exit code 1 means the game itself turned the replay down; a crash would end the process
        // in another way.
        EXPECT_EQ(run.outcome.exitCode, 1) << c.name << ": " << run.outcome.output;
        EXPECT_NE(run.outcome.output.find(c.says), std::string::npos) << c.name << ": " << run.outcome.output;
    }
}

}  // namespace
}  // namespace gb::test
