// A game killed (SIGKILL) at random moments while it changes its wallet and saves every frame:
// after every kill the next start reads a save that is neither lost nor corrupted.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

#include "engine/scene/Resources.h"
#include "game/saves/SaveEncryptionSettings.h"
#include "game/saves/SavePacker.h"
#include "support/HeadlessEngine.h"
#include "support/TempDir.h"

extern char** environ;

namespace gb::saves::test {
namespace {

using Clock = std::chrono::steady_clock;

constexpr int kKills = 200;

struct ChildReport {
    std::optional<long long> loaded;  // the start finished and read this balance
    long long lastAdded = -1;         // the newest balance a save may have been asked for
    long long lastCommitted = -1;     // the newest balance seen committed
    bool exitedOnItsOwn = false;
};

// Runs the child over `dataDir` and kills it `killAfter` after it reported its start (or, when
// `duringStart`, that long after it was spawned).
ChildReport RunAndKill(const std::filesystem::path& dataDir, std::chrono::microseconds killAfter, bool duringStart) {
    int pipeEnds[2];
    EXPECT_EQ(::pipe2(pipeEnds, O_CLOEXEC), 0);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
    const std::string dir = dataDir.string();
    char* arguments[] = {const_cast<char*>(GB_SAVE_CRASH_CHILD), const_cast<char*>(dir.c_str()), nullptr};
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, GB_SAVE_CRASH_CHILD, &actions, nullptr, arguments, environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(pipeEnds[1]);
    EXPECT_EQ(spawned, 0);

    ChildReport report;
    std::string pending;
    auto consume = [&](const char* data, ssize_t size) {
        pending.append(data, static_cast<std::size_t>(size));
        for (std::size_t end; (end = pending.find('\n')) != std::string::npos; pending.erase(0, end + 1)) {
            std::istringstream line(pending.substr(0, end));
            char kind = 0;
            long long value = 0;
            line >> kind >> value;
            if (kind == 'L') report.loaded = value;
            if (kind == 'A') report.lastAdded = value;
            if (kind == 'C') report.lastCommitted = value;
        }
    };
    // Reads until the kill moment; a start that never finishes is cut off after a while.
    auto killAt = duringStart ? Clock::now() + killAfter : Clock::now() + std::chrono::seconds(20);
    char buffer[4096];
    for (bool open = true; open && Clock::now() < killAt;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(killAt - Clock::now()).count();
        pollfd poller{pipeEnds[0], POLLIN, 0};
        if (::poll(&poller, 1, static_cast<int>(std::max<long long>(left, 0))) <= 0) continue;
        const ssize_t size = ::read(pipeEnds[0], buffer, sizeof buffer);
        if (size <= 0) {
            open = false;
            report.exitedOnItsOwn = true;
            break;
        }
        const bool wasLoaded = report.loaded.has_value();
        consume(buffer, size);
        if (!duringStart && !wasLoaded && report.loaded) killAt = Clock::now() + killAfter;
    }
    ::kill(pid, SIGKILL);
    int status = 0;
    ::waitpid(pid, &status, 0);
    for (ssize_t size; (size = ::read(pipeEnds[0], buffer, sizeof buffer)) > 0;) consume(buffer, size);
    ::close(pipeEnds[0]);
    if (WIFEXITED(status)) report.exitedOnItsOwn = true;
    return report;
}

std::optional<std::string> ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The kill times come from a seed: GB_SAVE_CRASH_SEED repeats a run whose seed a failure printed.
unsigned CrashSeed() {
    if (const char* text = std::getenv("GB_SAVE_CRASH_SEED")) return static_cast<unsigned>(std::stoul(text));
    return std::random_device{}();
}

TEST(SaveCrashTest, AKilledGameRestartsFromItsLastCommittedSaveOrTheOneBefore) {
    gb::test::HeadlessEngine host;
    const auto settings = engine::scene::Resources::Load<SaveEncryptionSettings>(SaveEncryptionSettings::kSettingsPath);
    const SavePacker packer(*settings);
    gb::test::TempDir data;
    const unsigned seed = CrashSeed();
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> afterStart(0, 30000), duringStart(0, 25000), chance(0, 99);
    SCOPED_TRACE("seed " + std::to_string(seed) + " (GB_SAVE_CRASH_SEED repeats it)");
    RecordProperty("seed", std::to_string(seed));

    long long expected = 0;  // what the next start must read
    int cutBetweenRenames = 0, newerThanSeen = 0;
    for (int kill = 0; kill < kKills; ++kill) {
        const bool early = chance(random) < 15;
        const auto delay = std::chrono::microseconds(early ? duringStart(random) : afterStart(random));
        const ChildReport report = RunAndKill(data.path(), delay, early);
        ASSERT_FALSE(report.exitedOnItsOwn) << "the game stopped by itself in round " << kill;
        if (report.loaded) {
            ASSERT_EQ(*report.loaded, expected) << "round " << kill;
        }

        // What the next start finds: "save.dat", or its backup when a replace was cut off.
        auto bytes = ReadFile(data / "save.dat");
        if (!bytes && (bytes = ReadFile(data / "save.dat.bak"))) ++cutBetweenRenames;
        long long balance = 0;
        if (bytes) {
            std::optional<SaveDocument> document;
            ASSERT_NO_THROW(document = packer.Unpack(bytes)) << "corrupted after round " << kill;
            const nlohmann::json* wallet = document->Find("Wallet");
            ASSERT_TRUE(wallet);
            for (const auto& account : wallet->at("accounts"))
                if (account.at("currency") == "Bat") balance = account.at("amount").get<long long>();
        }
        ASSERT_GE(balance, std::max(report.lastCommitted, expected)) << "a committed save was lost in round " << kill;
        ASSERT_LE(balance, std::max(report.lastAdded, expected)) << "round " << kill;
        newerThanSeen += balance > std::max(report.lastCommitted, expected);
        expected = balance;
    }
    EXPECT_GT(expected, 0) << "the game never got to save";
    RecordProperty("final_balance", static_cast<int>(expected));
    RecordProperty("cut_between_renames", cutBetweenRenames);
    RecordProperty("commits_not_yet_reported", newerThanSeen);
}

}  // namespace
}  // namespace gb::saves::test
