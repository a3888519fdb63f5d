/*
 * Checks that a replay survives being written and read back, that damaged text is refused with a
 * FormatError naming the reason, and that content hashes tell which asset files changed. The
 * replay tests share one sample, which is serialized and then either parsed as it is or damaged
 * first. The hash test works on a temporary asset folder, hashed before and after its files
 * change.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/core/Error.h"
#include "game/replay/ContentHash.h"
#include "game/replay/Replay.h"
#include "support/TempDir.h"

namespace gb::replay {
namespace {

Replay Sample() {
    Replay replay;
    // The largest 64-bit value: it would lose digits if the seed passed through a double on its
    // way to or from JSON.
    replay.seed = 18446744073709551615ull;
    replay.frames = 90;
    replay.content.overall = "0123456789abcdef";
    replay.content.files = {{"Configs/a.json", "00000000000000aa"}};
    // 288.1 has no exact binary form, so it shows whether floats are written with enough digits to
    // read back equal.
    replay.pointer = {{3, {engine::input::PointerEvent::Type::Down, {270.25f, 288.1f}, 1}},
                      {9, {engine::input::PointerEvent::Type::Up, {300.5f, 260.75f}, 0}}};
    replay.keys = {{5, {engine::input::Key::F1, true}}};
    replay.debugActions = {"Start level@1", "Level complete"};
    return replay;
}

TEST(Replay, RoundTripsExactly) {
    const Replay original = Sample();
    const Replay read = Replay::Parse(original.Serialize());
    EXPECT_EQ(read.seed, original.seed);
    EXPECT_EQ(read.frames, 90);
    ASSERT_EQ(read.pointer.size(), 2u);
    EXPECT_EQ(read.pointer[0].event.position, original.pointer[0].event.position);
    EXPECT_EQ(read.pointer[1].event.type, engine::input::PointerEvent::Type::Up);
    EXPECT_EQ(read.keys.at(0).event.key, engine::input::Key::F1);
    EXPECT_EQ(read.debugActions, original.debugActions);
    // Comparing the whole text also covers what is not checked above, such as the content hashes
    // and the frame of each event.
    EXPECT_EQ(read.Serialize(), original.Serialize());
}

TEST(Replay, DamagedFilesAreRefusedWithTheReason) {
    const std::string good = Sample().Serialize();
    std::string edited = good;
    // The same length and still valid JSON, so parsing alone can't notice the change.
    edited.replace(edited.find("270.25"), 6, "271.25");
    std::string outOfOrder = Sample().Serialize();
    const struct {
        const char* name;
        std::string text;
        const char* reason;
    } cases[] = {
        {"truncated", good.substr(0, good.size() / 2), "not complete JSON"},
        {"empty", "", "not complete JSON"},
        {"garbage", "\x01\x02garbage{{", "not complete JSON"},
        {"another document", R"({"format":"something else"})", "not a Gearbrawl replay"},
        {"edited event", edited, "was edited"},
        {"missing field", R"({"format":"gearbrawl-replay","version":1,"checksum":"x"})", "has no \"seed\""},
    };
    // Parse must throw for each case. The last one has a wrong checksum as well, yet the missing
    // seed is what must be reported.
    for (const auto& c : cases) {
        try {
            Replay::Parse(c.text);
            ADD_FAILURE() << c.name << " was accepted";
        } catch (const FormatError& error) {
            EXPECT_NE(std::string(error.what()).find(c.reason), std::string::npos) << c.name << ": " << error.what();
        }
    }
}

TEST(ContentHash, NamesTheFilesThatDiffer) {
    test::TempDir assets;
    std::filesystem::create_directories(assets / "Configs");
    // The temporary stream closes at the end of the statement, so the text is on disk before the
    // folder is hashed.
    std::ofstream(assets / "Configs/a.json") << "{}";
    std::ofstream(assets / "Configs/b.json") << "[]";
    const ContentHash recorded = ContentHash::Of(assets.path());
    EXPECT_TRUE(ContentHash::Of(assets.path()).DifferencesFrom(recorded).empty());

    std::ofstream(assets / "Configs/a.json") << "{\"x\":1}";
    std::filesystem::remove(assets / "Configs/b.json");
    std::ofstream(assets / "c.json") << "1";
    const ContentHash now = ContentHash::Of(assets.path());
    EXPECT_NE(now.overall, recorded.overall);
    // The recorded hash is the baseline: a file found only there is missing, one found only now is
    // new. The vectors are compared in order, so the order of the messages matters too.
    EXPECT_EQ(now.DifferencesFrom(recorded),
              (std::vector<std::string>{"Configs/a.json differs", "Configs/b.json is missing", "c.json is new"}));
}

}  // namespace
}  // namespace gb::replay
