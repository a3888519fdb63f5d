/*
 * Turns the collected battles into two CSV tables, a JSON summary and an HTML page with inline SVG
 * charts. Nothing is tallied in advance: Duel and Levels scan the battles whenever they are
 * called, and the writers format what these return, so the outputs share one way of counting.
 * Write builds the four texts and puts them into a folder through temporary files. Unfinished
 * battles count as fought but not as won, lost or placed.
 */
#include "sim/SimReport.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <nlohmann/json.hpp>

namespace gb::sim {
namespace {
// Prints a fixed number of decimals, so 2.0 / 3 gives "0.667" with the default of three.
std::string Fixed(double value, int decimals = 3) {
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    return text;
}

// The duel's two types in the order they were given, whoever drove which.
bool IsDuelOf(const BattleSpec& spec, const std::string& a, const std::string& b) {
    return spec.kind == BattleSpec::Kind::Duel &&
           ((spec.first == a && spec.second == b) || (spec.first == b && spec.second == a));
}

// Makes text fit for HTML content and for double-quoted attributes. Single quotes pass unchanged,
// so the result must not go into a single-quoted attribute.
std::string Escape(const std::string& text) {
    std::string out;
    for (char c : text) {
        if (c == '<')
            out += "&lt;";
        else if (c == '>')
            out += "&gt;";
        else if (c == '&')
            out += "&amp;";
        else if (c == '"')
            out += "&quot;";
        else
            out += c;
    }
    return out;
}

// From red (0) through pale yellow (0.5) to green (1).
std::string HeatColour(double rate) {
    // Up to the middle green rises while red stays at 215; from there red falls while green stays
    // at 200. A rate of 0.25 gives green 60 + 80 = 140 and "#d78c5a"; a rate of 1 gives red 215 -
    // 160 = 55 and "#37c85a". The rate must lie in 0 to 1, or a channel may not fit its two hex
    // digits.
    const int red = rate < 0.5 ? 215 : static_cast<int>(215 - (rate - 0.5) * 2 * 160);
    const int green = rate < 0.5 ? static_cast<int>(60 + rate * 2 * 160) : 200;
    char text[16];
    std::snprintf(text, sizeof text, "#%02x%02x%02x", red, green, 90);
    return text;
}
}  // namespace

bool SimReport::HasDuels() const {
    return std::any_of(battles_.begin(), battles_.end(),
                       [](const Battle& b) { return b.spec.kind == BattleSpec::Kind::Duel; });
}

// Counts from the side of `row`, whichever of the two cars the player drove. Swapping the
// arguments swaps wins and losses. The types must differ, for otherwise "the row's win" has no
// meaning.
SimReport::DuelTally SimReport::Duel(const std::string& row, const std::string& column) const {
    DuelTally tally;
    for (const auto& battle : battles_) {
        if (!IsDuelOf(battle.spec, row, column)) continue;
        // Counted before the check for a finish, so callers get the unfinished duels as battles -
        // wins - losses.
        ++tally.battles;
        if (!battle.outcome.finished) continue;
        // The player drove `first`; it won when it placed first.
        const bool firstWon = battle.outcome.playerPlace == 1;
        // The row wins when it drove first and first won, or drove second and first lost. If the
        // row was the bot and the player placed 2, both sides are false, they are equal, and the
        // row gets the win.
        const bool rowWon = (battle.spec.first == row) == firstWon;
        ++(rowWon ? tally.wins : tally.losses);
    }
    return tally;
}

// Groups the free-for-all battles by level number, in one pass over the battles, and returns the
// groups in ascending order of that number.
std::vector<SimReport::LevelTally> SimReport::Levels() const {
    std::vector<LevelTally> levels;
    for (const auto& battle : battles_) {
        if (battle.spec.kind != BattleSpec::Kind::Level) continue;
        auto found = std::find_if(levels.begin(), levels.end(),
                                  [&](const LevelTally& t) { return t.number == battle.spec.levelNumber; });
        if (found == levels.end()) {
            levels.push_back({});
            // push_back may move the elements, which makes the old iterator invalid, so it is
            // taken again.
            found = levels.end() - 1;
            found->number = battle.spec.levelNumber;
        }
        LevelTally& tally = *found;
        ++tally.battles;
        const BattleOutcome& outcome = battle.outcome;
        // A battle that ended before its level was reported has an empty id; a later battle of the
        // same level can still supply it.
        if (tally.id.empty()) tally.id = outcome.levelId;
        // Kills from unfinished fights count too, whereas the times and places below come from
        // finished ones.
        for (const auto& [weapon, kills] : outcome.killsByWeapon) tally.kills[weapon] += kills;
        if (!outcome.finished) continue;
        // The first finished fight sets the minimum, since comparing with an initial zero would
        // keep it at zero. This relies on `finished` being raised further down: fights of 40 and
        // 30 seconds give 40, then 30.
        tally.shortest = tally.finished == 0 ? outcome.seconds : std::min(tally.shortest, outcome.seconds);
        tally.longest = std::max(tally.longest, outcome.seconds);
        ++tally.finished;
        tally.totalSeconds += outcome.seconds;
        // Index 0 holds first places. The list grows to the largest number of cars seen in a
        // finished fight of the level, and counts already made are kept.
        if (static_cast<int>(tally.places.size()) < outcome.cars) tally.places.resize(outcome.cars, 0);
        // A place outside 1 to `cars` is left uncounted, which keeps the index within the list.
        if (outcome.playerPlace >= 1 && outcome.playerPlace <= outcome.cars) ++tally.places[outcome.playerPlace - 1];
    }
    std::sort(levels.begin(), levels.end(),
              [](const LevelTally& a, const LevelTally& b) { return a.number < b.number; });
    return levels;
}

// Writes a row for each ordered pair of different types, so a pairing appears once from either
// side: four types make 12 rows. Without duels the header stands alone.
std::string SimReport::DuelsCsv() const {
    std::string csv = "type,opponent,battles,wins,losses,unfinished,win_rate\n";
    if (!HasDuels()) return csv;
    for (const auto& row : types_)
        for (const auto& column : types_) {
            if (row == column) continue;
            const DuelTally t = Duel(row, column);
            // The rate is taken over decided duels. Ten battles with 6 wins and 3 losses give 1
            // unfinished and 6 / 9 = 0.667; with none decided the field stays empty, which also
            // avoids dividing by zero.
            const int decided = t.wins + t.losses;
            csv += row + "," + column + "," + std::to_string(t.battles) + "," + std::to_string(t.wins) + "," +
                   std::to_string(t.losses) + "," + std::to_string(t.battles - decided) + "," +
                   (decided ? Fixed(static_cast<double>(t.wins) / decided) : std::string()) + "\n";
        }
    return csv;
}

// Levels can differ in places and weapons, yet the rows need the same columns. A first pass finds
// the longest place list and the union of weapon names; a second writes the rows against them.
std::string SimReport::LevelsCsv() const {
    const auto levels = Levels();
    std::size_t places = 0;
    std::vector<std::string> weapons;
    for (const auto& level : levels) {
        places = std::max(places, level.places.size());
        for (const auto& [weapon, kills] : level.kills)
            if (std::find(weapons.begin(), weapons.end(), weapon) == weapons.end()) weapons.push_back(weapon);
    }
    // Names were gathered level by level; sorting makes the column order independent of which
    // level mentioned a weapon first.
    std::sort(weapons.begin(), weapons.end());
    std::string csv = "level,id,battles,finished,mean_seconds,shortest_seconds,longest_seconds";
    for (std::size_t p = 1; p <= places; ++p) csv += ",place_" + std::to_string(p);
    // The killer name "None", used for deaths without a killer, gets a column like the others.
    for (const auto& weapon : weapons) csv += ",kills_" + weapon;
    csv += "\n";
    for (const auto& level : levels) {
        // The mean is left empty when no fight finished, to avoid a division by zero.
        csv += std::to_string(level.number) + "," + level.id + "," + std::to_string(level.battles) + "," +
               std::to_string(level.finished) + "," +
               (level.finished ? Fixed(level.totalSeconds / level.finished, 2) : std::string()) + "," +
               Fixed(level.shortest, 2) + "," + Fixed(level.longest, 2);
        // Appended piece by piece: "," + std::to_string(...) trips GCC 12's -Wrestrict at -O3.
        for (std::size_t p = 0; p < places; ++p) {
            csv += ',';
            // A level with fewer places than the widest one is filled up with zeros.
            csv += std::to_string(p < level.places.size() ? level.places[p] : 0);
        }
        for (const auto& weapon : weapons) {
            // Looked up with find because the level is const here and a missing weapon has to read
            // as zero.
            auto found = level.kills.find(weapon);
            csv += ',';
            csv += std::to_string(found == level.kills.end() ? 0 : found->second);
        }
        csv += "\n";
    }
    return csv;
}

std::string SimReport::SummaryJson() const {
    int finished = 0;
    nlohmann::json problems = nlohmann::json::array();
    for (const auto& battle : battles_) {
        if (battle.outcome.finished) ++finished;
        // Keeps the first ten errors in battle order, so many failures don't swell the summary.
        // The test is on the error text, so a finished battle that logged an error is listed too.
        if (!battle.outcome.error.empty() && problems.size() < 10)
            problems.push_back({{"battle", battle.spec.ToJson()}, {"error", battle.outcome.error}});
    }
    nlohmann::json duels = nlohmann::json::array();
    if (HasDuels())
        for (std::size_t i = 0; i < types_.size(); ++i)
            for (std::size_t j = i + 1; j < types_.size(); ++j) {
                const DuelTally t = Duel(types_[i], types_[j]);
                duels.push_back(
                    {{"types", {types_[i], types_[j]}}, {"battles", t.battles}, {"wins", {t.wins, t.losses}}});
            }
    nlohmann::json levels = nlohmann::json::array();
    // Here a level without a finished fight has a mean of 0.0, where the CSV leaves the field
    // empty; "finished" tells whether the mean counts for anything.
    for (const auto& level : Levels())
        levels.push_back({{"number", level.number},
                          {"id", level.id},
                          {"battles", level.battles},
                          {"finished", level.finished},
                          {"meanSeconds", level.finished ? level.totalSeconds / level.finished : 0.0},
                          {"places", level.places},
                          {"kills", level.kills}});
    // The size is cast to int before subtracting, so the difference is computed in signed numbers
    // like `finished`.
    nlohmann::json summary = {{"seed", seed_},        {"battles", battles_.size()},
                              {"finished", finished}, {"unfinished", static_cast<int>(battles_.size()) - finished},
                              {"problems", problems}, {"duels", duels},
                              {"levels", levels}};
    return summary.dump(2) + "\n";
}

// Builds a page that needs no scripts or other files: styles are inline and the charts are SVG
// drawn from computed coordinates.
std::string SimReport::Html() const {
    constexpr int kCell = 36, kLabel = 90;
    std::string html =
        "<!DOCTYPE html>\n<html lang=\"en\"><head><meta charset=\"utf-8\"/><title>Gearbrawl balance</title>\n"
        "<style>body{font-family:sans-serif;margin:24px}h2{margin-top:32px}svg text{font-size:11px}</style>"
        "</head><body>\n<h1>Gearbrawl balance</h1>\n<p>" +
        std::to_string(battles_.size()) + " battles from seed " + std::to_string(seed_) + ".</p>\n";
    if (HasDuels()) {
        const int n = static_cast<int>(types_.size());
        // A label margin, n cells and 10 pixels to spare: five types give 90 + 180 + 10 = 280 for
        // both sides.
        const int size = kLabel + n * kCell + 10;
        html += "<h2>Duels: win rate of the row's car against the column's</h2>\n";
        html += "<svg xmlns=\"http://www.w3.org/2000/svg\" id=\"duels\" width=\"" + std::to_string(size) +
                "\" height=\"" + std::to_string(size) + "\">\n";
        for (int i = 0; i < n; ++i) {
            // The centre of column i; the first is 90 + 18 = 108.
            const std::string at = std::to_string(kLabel + i * kCell + kCell / 2);
            html += "<text x=\"" + std::to_string(kLabel - 6) + "\" y=\"" + std::to_string(kLabel + i * kCell + 22) +
                    "\" text-anchor=\"end\">" + Escape(types_[i]) + "</text>\n";
            // The rotation names the label's own anchor as its centre. Without it SVG would turn
            // the text about the drawing's origin and carry it away from its column.
            html += "<text x=\"" + at + "\" y=\"" + std::to_string(kLabel - 6) +
                    "\" text-anchor=\"start\" transform=\"rotate(-60 " + at + " " + std::to_string(kLabel - 6) +
                    ")\">" + Escape(types_[i]) + "</text>\n";
        }
        for (int i = 0; i < n; ++i)
            for (int j = 0; j < n; ++j) {
                // The diagonal stays blank, as a type is not compared with itself.
                if (i == j) continue;
                const DuelTally t = Duel(types_[i], types_[j]);
                const int decided = t.wins + t.losses;
                // The 0.5 is a placeholder: with no decided duel the cell is drawn grey with a
                // dash, and the rate is not used.
                const double rate = decided ? static_cast<double>(t.wins) / decided : 0.5;
                // The column sets x and the row sets y, so reading along a row shows one car
                // against its opponents.
                const std::string x = std::to_string(kLabel + j * kCell), y = std::to_string(kLabel + i * kCell);
                // Cells are one pixel smaller than their pitch, which leaves a thin line between
                // neighbours. The tooltip gives wins out of decided duels, leaving out unfinished
                // ones.
                html += "<rect class=\"cell\" data-type=\"" + Escape(types_[i]) + "\" data-opponent=\"" +
                        Escape(types_[j]) + "\" x=\"" + x + "\" y=\"" + y + "\" width=\"" + std::to_string(kCell - 1) +
                        "\" height=\"" + std::to_string(kCell - 1) + "\" fill=\"" +
                        (decided ? HeatColour(rate) : std::string("#dddddd")) + "\"><title>" + Escape(types_[i]) +
                        " vs " + Escape(types_[j]) + ": " + std::to_string(t.wins) + " of " + std::to_string(decided) +
                        "</title></rect>\n";
                // Adding 0.5 before the cast rounds to the nearest percent: 2 wins of 3 show as
                // 67, not 66.
                html += "<text x=\"" + std::to_string(kLabel + j * kCell + kCell / 2) + "\" y=\"" +
                        std::to_string(kLabel + i * kCell + 22) + "\" text-anchor=\"middle\">" +
                        (decided ? std::to_string(static_cast<int>(rate * 100 + 0.5)) : std::string("-")) + "</text>\n";
            }
        html += "</svg>\n";
    }
    const auto levels = Levels();
    if (!levels.empty()) html += "<h2>Levels: the player's place</h2>\n";
    for (const auto& level : levels) {
        constexpr int kBar = 40, kHeight = 120;
        // The tallest bar sets the scale. The floor of 1 covers levels with no places counted,
        // where the bar height would otherwise divide by zero.
        const int most =
            std::max(1, level.places.empty() ? 1 : *std::max_element(level.places.begin(), level.places.end()));
        const int width = 20 + static_cast<int>(level.places.size()) * kBar;
        html += "<h3>Level " + std::to_string(level.number) + " (" + Escape(level.id) +
                "): " + std::to_string(level.finished) + " of " + std::to_string(level.battles) + " finished, " +
                (level.finished ? Fixed(level.totalSeconds / level.finished, 1) : std::string("-")) +
                " s on average</h3>\n";
        html += "<svg xmlns=\"http://www.w3.org/2000/svg\" class=\"places\" width=\"" + std::to_string(width) +
                "\" height=\"" + std::to_string(kHeight + 20) + "\">\n";
        for (std::size_t p = 0; p < level.places.size(); ++p) {
            // Multiplies before dividing, as integer division first would give 0 for bars below
            // the tallest. Counts of 6, 3 and 0 become heights of 120, 60 and 0.
            const int h = level.places[p] * kHeight / most;
            const int x = 10 + static_cast<int>(p) * kBar;
            // SVG's y grows downwards, so a bar starts at kHeight - h to stand on the common base
            // line.
            html += "<rect class=\"bar\" x=\"" + std::to_string(x) + "\" y=\"" + std::to_string(kHeight - h) +
                    "\" width=\"" + std::to_string(kBar - 6) + "\" height=\"" + std::to_string(h) +
                    "\" fill=\"#4a7bd0\"><title>place " + std::to_string(p + 1) + ": " +
                    std::to_string(level.places[p]) + "</title></rect>\n";
            // The place number is centred under its bar, in the 20 pixels added below the base
            // line.
            html += "<text x=\"" + std::to_string(x + (kBar - 6) / 2) + "\" y=\"" + std::to_string(kHeight + 14) +
                    "\" text-anchor=\"middle\">" + std::to_string(p + 1) + "</text>\n";
        }
        html += "</svg>\n";
    }
    html += "</body></html>\n";
    return html;
}

// Returns false at the first failure and describes it in `problem`, which is left untouched on
// success. The four files are not replaced as a unit: those already renamed stay when a later one
// fails.
bool SimReport::Write(const std::filesystem::path& folder, std::string& problem) const {
    std::error_code ec;
    // A folder that already exists is not an error.
    std::filesystem::create_directories(folder, ec);
    if (ec) {
        problem = "cannot create " + folder.string() + ": " + ec.message();
        return false;
    }
    // The contents are built in full before the first file is opened, so an exception while
    // formatting leaves the folder's files as they were.
    const std::vector<std::pair<std::string, std::string>> files{{"duels.csv", DuelsCsv()},
                                                                 {"levels.csv", LevelsCsv()},
                                                                 {"summary.json", SummaryJson()},
                                                                 {"report.html", Html()}};
    for (const auto& [name, content] : files) {
        const auto final = folder / name;
        // Placed in the same folder so that the rename stays within one file system. Readers then
        // see the old file or the finished new one, not a half-written text.
        const auto temporary = folder / ("." + name + ".tmp");
        {
            std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
            out << content;
            // Flushing pushes buffered bytes out, so a write error shows up here, before the
            // rename. A failed open is caught by the same test, because the stream is already in a
            // failed state.
            if (!out.flush()) {
                std::filesystem::remove(temporary, ec);
                problem = "cannot write " + final.string();
                return false;
            }
        }
        // The block above has closed the stream by now, so the complete file is what gets renamed
        // over an existing one.
        std::filesystem::rename(temporary, final, ec);
        if (ec) {
            std::filesystem::remove(temporary, ec);
            problem = "cannot write " + final.string() + ": " + ec.message();
            return false;
        }
    }
    return true;
}

}  // namespace gb::sim
