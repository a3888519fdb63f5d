/*
 * Checks the battle reports at two levels. The SimReport tests build outcomes in memory with Duel
 * and Level and compare the CSV and HTML text that comes out. The GearbrawlSim tests start the
 * built simulator through RunSim and judge it by its exit code, its captured output and the files
 * it leaves. Svg, ParsesAsXml and Count take the generated markup apart, so no browser or XML
 * library is needed.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <regex>
#include <set>

#include "sim/SimReport.h"
#include "support/GameProcess.h"
#include "support/TempDir.h"

namespace gb::sim {
namespace {

// Well-formed XML in the small form the report writes: every tag closed in order, attributes quoted.
bool ParsesAsXml(const std::string& text, std::string& problem) {
    // Names of the elements still open, innermost last; a closing tag must match the last one.
    std::vector<std::string> open;
    // Group 1 is the slash of a closing tag, 2 the name, 3 the attributes and 4 the slash of a
    // self-closing tag.
    const std::regex tag(R"(<(/?)([A-Za-z][\w:-]*)((?:\s+[\w:-]+="[^"<]*")*)\s*(/?)>)");
    std::size_t at = 0;
    for (std::sregex_iterator it(text.begin(), text.end(), tag), end; it != end; ++it) {
        const std::string between = text.substr(at, static_cast<std::size_t>(it->position()) - at);
        // Text between two matches may not hold a '<': that would be a tag the pattern could not
        // read, such as one with an unquoted attribute.
        if (between.find('<') != std::string::npos) {
            problem = "unreadable markup before " + it->str();
            return false;
        }
        at = static_cast<std::size_t>(it->position() + it->length());
        const std::string name = (*it)[2];
        // A self-closing tag opens and closes at once, so it never goes on the stack.
        if ((*it)[4] == "/") continue;
        if ((*it)[1] == "/") {
            // For <a><b></a> the last open name is b, not a, so the text is refused here.
            if (open.empty() || open.back() != name) {
                problem = "</" + name + "> closes nothing open";
                return false;
            }
            open.pop_back();
        } else {
            open.push_back(name);
        }
    }
    if (!open.empty()) problem = "<" + open.back() + "> is never closed";
    return open.empty();
}

// Cuts one drawing out of the page, from the opening tag with this id through the first </svg>
// after it; the 6 is the length of that closing tag. The result is empty when either end is
// missing, and the id must directly follow the xmlns attribute.
std::string Svg(const std::string& html, const std::string& id) {
    const auto start = html.find("<svg xmlns=\"http://www.w3.org/2000/svg\" id=\"" + id + "\"");
    const auto end = html.find("</svg>", start);
    return start == std::string::npos || end == std::string::npos ? "" : html.substr(start, end + 6 - start);
}

// Runs the simulator with its output kept in `output`.
test::GameProcess::Outcome RunSim(const std::vector<std::string>& arguments, const std::filesystem::path& output) {
    std::string command = std::string("'") + GB_SIM_BIN + "'";
    for (const auto& argument : arguments) command += " '" + argument + "'";
    // Errors join the normal output in one file, and input comes from /dev/null so the simulator
    // cannot wait for a keyboard.
    command += " >'" + output.string() + "' 2>&1 </dev/null";
    const int status = std::system(command.c_str());
    // system() returns a wait status, not an exit code, so it is unpacked first; -1 stands for
    // anything but a normal exit.
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, test::GameProcess::ReadFile(output)};
}

std::size_t Count(const std::string& text, const std::string& part) {
    std::size_t n = 0;
    // The search moves on by one character, so overlapping hits count too: "aa" is found twice in
    // "aaa".
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
}

// A place of 0 makes an unfinished duel; 1 means the player won and 2 that the bot did.
SimReport::Battle Duel(const char* player, const char* bot, int place) {
    BattleOutcome outcome;
    outcome.finished = place > 0;
    outcome.playerPlace = place;
    outcome.cars = 2;
    return {{BattleSpec::Kind::Duel, player, bot, 0, 1}, outcome};
}

// A finished level battle among four cars, so place runs from 1 to 4.
SimReport::Battle Level(int number, int place, float seconds, std::map<std::string, int> kills) {
    BattleOutcome outcome;
    outcome.finished = true;
    outcome.levelId = "Meadow_1";
    outcome.playerPlace = place;
    outcome.cars = 4;
    outcome.seconds = seconds;
    outcome.killsByWeapon = std::move(kills);
    return {{BattleSpec::Kind::Level, "", "", number, 1}, outcome};
}

TEST(SimReport, TalliesDuelsFromBothSides) {
    // Bat drove twice and won once; Spider drove once and won; one fight never ended.
    SimReport report(
        {"Bat", "Spider", "Rino"},
        {Duel("Bat", "Spider", 1), Duel("Bat", "Spider", 2), Duel("Spider", "Bat", 1), Duel("Spider", "Bat", 0)}, 7);
    const std::string csv = report.DuelsCsv();
    // Bat won the first fight, lost the second as player and the third as bot, and the fourth
    // never ended: 4 fights, 1 win, 2 losses, 1 unfinished. The rate leaves the unfinished one
    // out, 1 / 3 = 0.333.
    EXPECT_NE(csv.find("Bat,Spider,4,1,2,1,0.333\n"), std::string::npos) << csv;
    EXPECT_NE(csv.find("Spider,Bat,4,2,1,1,0.667\n"), std::string::npos) << csv;
    // A pairing that never fought still gets its row, with the rate left empty because there is
    // nothing to divide by.
    EXPECT_NE(csv.find("Bat,Rino,0,0,0,0,\n"), std::string::npos) << csv;
}

TEST(SimReport, LevelsHoldLengthsPlacesAndKills) {
    SimReport report({}, {Level(3, 1, 20, {{"Bat", 2}}), Level(3, 4, 10, {{"Bat", 1}, {"None", 1}})}, 7);
    // Both battles are of level 3, so they share one row: the mean of 20 and 10 seconds is 15,
    // places 1 and 4 each count once, and Bat's kills add up to 2 + 1 = 3.
    EXPECT_EQ(report.LevelsCsv(),
              "level,id,battles,finished,mean_seconds,shortest_seconds,longest_seconds,place_1,place_2,place_3,place_4,"
              "kills_Bat,kills_None\n"
              "3,Meadow_1,2,2,15.00,10.00,20.00,1,0,0,1,3,1\n");
}

TEST(SimReport, TheHeatMapIsSvgWithACellPerPairing) {
    SimReport report({"Bat", "Spider", "Rino"}, {Duel("Bat", "Spider", 1), Duel("Rino", "Bat", 2), Level(1, 2, 5, {})},
                     7);
    const std::string html = report.Html();
    EXPECT_EQ(html.find("<script"), std::string::npos);
    // Three types make 3 * 2 = 6 ordered pairs, so the cells counted below include Spider against
    // Rino, who never met.
    const std::string heatMap = Svg(html, "duels");
    std::string problem;
    ASSERT_TRUE(ParsesAsXml(heatMap, problem)) << problem;
    // Each type against each other type, in both directions.
    EXPECT_EQ(Count(heatMap, "<rect class=\"cell\""), 6u);
    EXPECT_EQ(Count(html, "<rect class=\"bar\""), 4u);
    // Parsing starts at the root element because the tag pattern wants a letter after '<' and
    // would refuse a doctype line.
    ASSERT_TRUE(ParsesAsXml(html.substr(html.find("<html")), problem)) << problem;
}

// The simulator itself on a tiny run, and its refusals.
TEST(GearbrawlSim, ATinyRunWritesEveryReport) {
    test::TempDir scratch;
    const auto out = scratch / "out";
    const auto run = RunSim(
        {"--duels", "--types", "Bat,Spider", "--battles", "2", "--out", out.string(), "--jobs", "2", "--seed", "5"},
        scratch / "sim.out");
    // The checks below read files this run writes, so a failed run stops the test here.
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const std::string duels = test::GameProcess::ReadFile(out / "duels.csv");
    // The leading newline ties the match to the start of a row.
    EXPECT_NE(duels.find("\nBat,Spider,2,"), std::string::npos) << duels;
    const auto summary = nlohmann::json::parse(test::GameProcess::ReadFile(out / "summary.json"));
    EXPECT_EQ(summary["battles"], 2);
    EXPECT_EQ(summary["finished"], 2) << summary.dump(2);
    // Two types give one cell for each direction.
    EXPECT_EQ(Count(Svg(test::GameProcess::ReadFile(out / "report.html"), "duels"), "<rect class=\"cell\""), 2u);
    for (const auto& entry : std::filesystem::directory_iterator(out))
        EXPECT_NE(entry.path().extension(), ".tmp") << "left behind: " << entry.path();

    // Same seed, same files.
    const auto again = scratch / "again";
    // This run uses one job where the first used two, so equal files also show that the number of
    // jobs does not change the results.
    ASSERT_EQ(RunSim({"--duels", "--types", "Bat,Spider", "--battles", "2", "--out", again.string(), "--jobs", "1",
                      "--seed", "5"},
                     scratch / "again.out")
                  .exitCode,
              0);
    for (const char* name : {"duels.csv", "levels.csv", "summary.json", "report.html"})
        EXPECT_EQ(test::GameProcess::ReadFile(again / name), test::GameProcess::ReadFile(out / name)) << name;
}

// A duel compares the cars, not the sides: the frog, which outfights the acne, wins as the bot too.
// (A bot that kept its handicap in the game lost every duel to whatever the player drove.)
TEST(GearbrawlSim, ADuelsBotFightsOnThePlayerCarsFooting) {
    test::TempDir scratch;
    int frogWinsAsBot = 0;
    constexpr int kSeeds = 4;
    for (int seed = 1; seed <= kSeeds; ++seed) {
        // Acne is the player and Frog the bot. The outcome is parsed from the captured output, so
        // the worker may print nothing but its JSON.
        const auto run =
            RunSim({"--seed", std::to_string(seed), "--worker-duel", "Acne", "Frog", "--worker-level", "2"},
                   scratch / ("duel" + std::to_string(seed) + ".out"));
        ASSERT_EQ(run.exitCode, 0) << run.output;
        const auto outcome = nlohmann::json::parse(run.output);
        ASSERT_TRUE(outcome["finished"].get<bool>()) << run.output;
        // Placements are listed best first, so entry 0 is the winner.
        if (outcome["placements"][0] == "Frog") ++frogWinsAsBot;
    }
    // Two wins out of four seeds are enough, which leaves room for fights that go the other way.
    EXPECT_GE(frogWinsAsBot, kSeeds / 2);
}

// The health a car template's Entity gives it.
int TemplateHealth(const std::filesystem::path& file) {
    const auto car = nlohmann::json::parse(test::GameProcess::ReadFile(file));
    // A component without a type reads as an empty string and is passed over, while an Entity
    // without MaxHealth throws.
    for (const auto& component : car.at("components"))
        if (component.value("type", "") == "Entity") return component.at("MaxHealth").get<int>();
    // No Entity component was found.
    return -1;
}

// A duel's seed decides where it starts: the bot's spawner among the arena's three and both cars'
// headings. (Every seed once started both cars alike, so twenty seeds fought one fight twenty times.)
// The bot starts as sturdy as the player's car of its type, whatever its bot template says.
TEST(GearbrawlSim, ADuelsSeedPicksWhereTheCarsStartAndItsBotHasThePlayerCarsHealth) {
    test::TempDir scratch;
    const auto assets = scratch / "assets";
    // The test works on its own copy because it rewrites a template below. GB_ASSETS must be set.
    std::filesystem::copy(std::getenv("GB_ASSETS"), assets, std::filesystem::copy_options::recursive);
    const auto botTemplate = assets / "Prefabs" / "Cars" / "Rino" / "RinoBotCar.json";
    auto bot = nlohmann::json::parse(test::GameProcess::ReadFile(botTemplate));
    for (auto& component : bot["components"])
        if (component["type"] == "Entity") component["MaxHealth"] = 61;
    std::ofstream(botTemplate) << bot.dump();
    const int rinoHealth = TemplateHealth(assets / "Prefabs" / "Cars" / "Rino" / "RinoPlayerCar.json");
    // If the player's car also had 61, the health check below could not tell which template was
    // used.
    ASSERT_NE(rinoHealth, 61);

    // Runs one duel and returns its starting cars. It uses EXPECT because ASSERT cannot return
    // from a lambda that yields a value; bad output parses without throwing and becomes an empty
    // array, which the caller's size check catches.
    const auto starts = [&](int seed) {
        const auto run = RunSim({"--seed", std::to_string(seed), "--worker-duel", "Bat", "Rino", "--worker-level", "3",
                                 "--assets", assets.string()},
                                scratch / "duel.out");
        EXPECT_EQ(run.exitCode, 0) << run.output;
        const auto outcome = nlohmann::json::parse(run.output, nullptr, false);
        EXPECT_TRUE(outcome.is_object() && outcome.contains("starts")) << run.output;
        return outcome.is_object() ? outcome.value("starts", nlohmann::json::array()) : nlohmann::json::array();
    };
    // Places are rounded to whole units, so tiny float differences do not pass for another
    // spawner.
    std::set<std::pair<long, long>> botPlaces;
    std::set<long> playerHeadings;
    nlohmann::json first;
    for (int seed = 1; seed <= 4; ++seed) {
        const auto cars = starts(seed);
        ASSERT_EQ(cars.size(), 2u) << cars.dump();
        if (seed == 1) first = cars;
        for (const auto& car : cars) {
            const float x = car["x"], z = car["z"];
            // Both start on the arena's spawner ring, the player at its own spawner.
            EXPECT_NEAR(std::hypot(x, z), 8.64, 0.05) << car.dump();
            if (car["type"] == "Rino") {
                botPlaces.insert({std::lround(x), std::lround(z)});
                EXPECT_EQ(car["health"], rinoHealth) << car.dump();
            } else {
                playerHeadings.insert(std::lround(car["heading"].get<float>() * 10));  // to a tenth of a degree
            }
        }
    }
    // Four seeds may pick the same spawner more than once, so only two different places are
    // required.
    EXPECT_GE(botPlaces.size(), 2u);
    // Headings must differ for all four seeds.
    EXPECT_EQ(playerHeadings.size(), 4u);
    EXPECT_EQ(starts(1), first) << "the same seed must start the same duel";
}

TEST(GearbrawlSim, BadRequestsAreRefused) {
    test::TempDir scratch;
    std::filesystem::create_directories(scratch / "locked");
    // Without the owner's write permission nothing can be created inside, which makes the last
    // case fail on writing.
    std::filesystem::permissions(scratch / "locked",
                                 std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    // Asks the system instead of trusting the mode bits, which do not hold root back.
    const bool rootCanWrite = ::access((scratch / "locked").c_str(), W_OK) == 0;
    // Each case lists the arguments, the expected exit code and a text the output must contain.
    // Code 2 goes with requests refused for what they ask, 1 with a failed write.
    const struct {
        std::vector<std::string> arguments;
        int status;
        const char* says;
    } cases[] = {
        {{"--duels", "--types", "Bat,Unicorn", "--battles", "1", "--out", (scratch / "a").string()}, 2, "Unicorn"},
        {{"--duels", "--battles", "0", "--out", (scratch / "a").string()}, 2, "at least 1"},
        {{"--levels", "--level-numbers", "999", "--battles", "1", "--out", (scratch / "a").string()},
         2,
         "unknown level 999"},
        {{"--battles", "1", "--out", (scratch / "a").string()}, 2, "nothing to simulate"},
        {{"--duels", "--types", "Bat,Spider", "--battles", "1", "--out", (scratch / "locked" / "x").string()},
         1,
         "cannot write"},
    };
    for (const auto& c : cases) {
        if (c.status == 1 && rootCanWrite) continue;  // root writes anywhere
        const auto run = RunSim(c.arguments, scratch / "sim.out");
        EXPECT_EQ(run.exitCode, c.status) << run.output;
        EXPECT_NE(run.output.find(c.says), std::string::npos) << run.output;
    }
    // The refused requests all name this folder, and none may have written a report there.
    EXPECT_FALSE(std::filesystem::exists(scratch / "a" / "duels.csv"));
    // Gives the write permission back so that the folder's contents can be deleted again.
    std::filesystem::permissions(scratch / "locked", std::filesystem::perms::owner_all);
}

}  // namespace
}  // namespace gb::sim
