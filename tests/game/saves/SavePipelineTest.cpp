// The save pipeline run by a real application container in a headless engine: start-up reads,
// solves, applies and unblocks; play writes at most one save per frame; blockers hold saves back.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/serial/Utf16.h"
#include "game/debug/DebugPanel.h"
#include "game/saves/AutoConflictSolver.h"
#include "game/saves/InitialSaveData.h"
#include "game/saves/LocalSaveData.h"
#include "game/saves/RemoteSaveData.h"
#include "game/saves/SaveContext.h"
#include "game/saves/SaveEncryptionSettings.h"
#include "game/saves/SavePacker.h"
#include "game/saves/SavePipeline.h"
#include "game/saves/TestSaveables.h"
#include "support/HeadlessEngine.h"
#include "support/SavesApp.h"

namespace gb::saves::test {
namespace {

using engine::core::LogLevel;
using Lines = std::vector<std::string>;

// One run of the application over a data folder; a second run over the same folder is the next start.
class GameRun {
public:
    // The callback runs when the container is built but not started, the one moment when a test
    // can set up a keeper before its block is loaded. After it, one frame is enough to finish the
    // start-up.
    explicit GameRun(gb::test::HeadlessEngine& host, const std::function<void(GameRun&)>& beforeStart = {})
        : app(*host.engine, Bindings()) {
        if (beforeStart) beforeStart(*this);
        app.Start();
        host.Step();
        EXPECT_TRUE(app.StartedUp());
    }

    // The keepers and the event log belong to the application's container, so these references are
    // good only while the run exists.
    ProgressKeeper& Progress() { return app.Get<ProgressKeeper>(); }
    OptionsKeeper& Options() { return app.Get<OptionsKeeper>(); }
    Lines& Events() { return app.Get<EventLog>().events; }

    gb::test::SavesApp app;

private:
    // Static, because it is called while the application member is still being constructed. The
    // order of the bindings matters: Progress before Options becomes the registration order that
    // the expected event lists and the stored blocks follow.
    static gb::test::SavesApp::Options Bindings() {
        gb::test::SavesApp::Options options;
        options.bindings = [](engine::di::Container& c) {
            c.Bind<EventLog>().AsSingle();
            c.BindInterfacesAndSelfTo<ProgressKeeper>().AsSingle();
            c.BindInterfacesAndSelfTo<OptionsKeeper>().AsSingle();
        };
        return options;
    }
};

// The host, and with it the data folder, outlives the runs inside a test, which is what lets a
// second GameRun act as the next start.
class SavePipelineTest : public ::testing::Test {
protected:
    SavePipelineTest() { RegisterTestBlocks(); }

    std::filesystem::path SaveFile() const { return host.data / "save.dat"; }
    std::filesystem::path BackupFile() const { return host.data / "save.dat.bak"; }
    // A missing file reads as empty, so tests that care about presence check it separately.
    static std::string ReadFile(const std::filesystem::path& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }
    static void WriteFile(const std::filesystem::path& path, const std::string& bytes) {
        std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
    }
    static std::shared_ptr<SaveEncryptionSettings> Settings() {
        return engine::scene::Resources::Load<SaveEncryptionSettings>(SaveEncryptionSettings::kSettingsPath);
    }
    // The document stored in "save.dat", read with the game's packer.
    SaveDocument Stored() { return *SavePacker(*Settings()).Unpack(ReadFile(SaveFile())); }
    // Counts lines, not occurrences: each warning adds 1 when the text is found in it, however
    // often.
    std::size_t WarningsContaining(const std::string& text) {
        std::size_t count = 0;
        for (auto& line : host.log.Texts(LogLevel::Warning)) count += line.find(text) != std::string::npos;
        return count;
    }

    gb::test::HeadlessEngine host;
};

TEST_F(SavePipelineTest, AFirstStartPreparesEverySaveableThenPostLoadsNothing) {
    GameRun run(host);

    // With nothing stored, each saveable gets its initial state and then loads it. No "post-load"
    // follows, because that step belongs to a save that was applied.
    EXPECT_EQ(run.Events(), (Lines{"initial Progress", "load Progress", "initial Options", "load Options"}));
    EXPECT_TRUE(run.app.Context().SaveBlockers().empty());
    // Starting does not write by itself; a file appears only after something asks for a save.
    EXPECT_FALSE(std::filesystem::exists(SaveFile()));
}

TEST_F(SavePipelineTest, TheNextStartAppliesTheStoredBlocksInRegistrationOrderThenPostLoadsThem) {
    {
        // The inner scope ends the first run before the second one starts, so the two never share
        // the engine or the file.
        GameRun first(host);
        first.Progress().Change(Progress(5, "ace", {9}));
        host.Step();
        // The step packs the save at the frame's end; the flush then waits until it is committed,
        // so the file can be read right away.
        first.app.FlushSaves();
    }
    host.log.Clear();

    GameRun second(host);

    // Both blocks are loaded before the first post-load, so a saveable can rely on the others'
    // state in that step.
    EXPECT_EQ(second.Events(), (Lines{"load Progress", "load Options", "post-load Progress", "post-load Options"}));
    EXPECT_EQ(second.Progress().State().level, 5);
    EXPECT_EQ(second.Progress().State().name, "ace");
    EXPECT_EQ(second.Progress().State().scores, std::vector<std::int32_t>{9});
    EXPECT_EQ(host.log.Count(LogLevel::Error), 0u);
}

TEST_F(SavePipelineTest, BlocksAreWrittenInRegistrationOrder) {
    GameRun run(host);
    run.app.Wallet().SetSaveLogic(wallet::WalletSaveBehaviour::AlwaysSave);
    run.Progress().Change({});
    host.Step();
    run.app.FlushSaves();

    Lines names;
    // The document returned by Stored() is a temporary, but the loop keeps it alive because its
    // range is a member of it. Options is in the list although only Progress changed: a save takes
    // the blocks of all saveables.
    for (auto& [name, value] : Stored().members) names.push_back(name);
    // The wallet registers first: its module installs before the test's bindings.
    EXPECT_EQ(names, (Lines{"header", "Wallet", "Progress", "Options"}));
}

TEST_F(SavePipelineTest, ASaveRequestedBeforeSavingIsUnblockedIsDroppedForGood) {
    GameRun run(host, [&](GameRun& early) {
        // The container runs, but the start-up steps have not: saving is still blocked.
        early.app.container.Start();
        // The request is made and its frame ends while the Initial blocker is still in place, so
        // the save is refused, not put off.
        early.Progress().Change(Progress(6, "early"));
        host.Step();
    });
    // Three more frames after unblocking give a remembered request the chance to show up; the
    // single warning and the missing file prove there was none.
    host.Step(3);
    run.app.FlushSaves();

    EXPECT_EQ(WarningsContaining("Save was not performed - "), 1u);
    EXPECT_TRUE(host.log.Contains("Save was not performed - Initial"));
    EXPECT_FALSE(std::filesystem::exists(SaveFile()));
}

TEST_F(SavePipelineTest, ManyRequestsInOneFrameGiveOneSave) {
    GameRun run(host);
    run.Progress().Change(Progress(2, "a"));
    run.Progress().Change(Progress(3, "b"));
    run.Options().Change({});
    EXPECT_EQ(run.Progress().serializeCount, 0);  // nothing is written before the frame's end

    host.Step();
    run.app.FlushSaves();

    // Three requests from two keepers lead to one pass over the saveables, so each is serialized
    // once.
    EXPECT_EQ(run.Progress().serializeCount, 1);
    EXPECT_EQ(run.Options().serializeCount, 1);
    // The state is taken at the frame's end, so the stored level is that of the second change, not
    // of the first.
    EXPECT_EQ(Stored().Find("Progress")->at("level"), 3);
    host.Step(3);
    EXPECT_EQ(run.Progress().serializeCount, 1);  // the request was used up
}

TEST_F(SavePipelineTest, TheDebugSwitchHoldsSavesBack) {
    GameRun run(host);
    auto& panel = run.app.Get<debug::DebugPanel>();
    const debug::DebugPanel::Toggle* toggle = nullptr;
    // The loop goes by reference because the address of the found toggle is kept after it; the
    // address of a copy would dangle.
    for (auto& t : panel.GetPage("Saves").toggles)
        if (t.name == "Enable saves") toggle = &t;
    ASSERT_TRUE(toggle);
    EXPECT_TRUE(toggle->get());

    // Switching off adds the Debug blocker, which is the name the warning then gives as the
    // reason.
    toggle->set(false);
    run.Progress().Change({});
    host.Step();
    run.app.FlushSaves();
    EXPECT_FALSE(toggle->get());
    EXPECT_TRUE(host.log.Contains("Save was not performed - Debug"));
    EXPECT_FALSE(std::filesystem::exists(SaveFile()));

    toggle->set(true);
    toggle->set(true);  // already on: nothing to lift, nothing logged
    // A new request is needed: the one made while saving was off has been dropped and does not
    // come back when the switch is turned on.
    run.Progress().Change({});
    host.Step();
    run.app.FlushSaves();
    EXPECT_TRUE(toggle->get());
    EXPECT_TRUE(std::filesystem::exists(SaveFile()));
    EXPECT_EQ(host.log.Count(LogLevel::Error), 0u);
}

TEST_F(SavePipelineTest, ASaveWithoutABlockPreparesThatSaveableAndAppliesTheOthers) {
    {
        GameRun first(host);
        first.Progress().Change(Progress(4, "x"));
        host.Step();
        first.app.FlushSaves();
    }
    // As a save made before the Options block existed: the stored file lacks it.
    auto document = Stored();
    // Only the one member is removed; the header and the other blocks stay as they were, so the
    // file is still a valid save of the current version.
    std::erase_if(document.members, [](auto& member) { return member.first == "Options"; });
    auto settings = engine::scene::Resources::Load<SaveEncryptionSettings>(SaveEncryptionSettings::kSettingsPath);
    std::ofstream(SaveFile(), std::ios::binary | std::ios::trunc) << SavePacker(*settings).Pack(document);

    GameRun second(host);

    // The missing block is prepared and loaded at its own place in the order, and it is
    // post-loaded together with the stored ones.
    EXPECT_EQ(second.Events(),
              (Lines{"load Progress", "initial Options", "load Options", "post-load Progress", "post-load Options"}));
    EXPECT_EQ(second.Progress().State().level, 4);
}

TEST_F(SavePipelineTest, ABlockThatCannotBeAppliedIsSkippedTheOthersLoadAndTheFileStaysAsTheBackup) {
    {
        GameRun first(host);
        first.Progress().Change(Progress(3, "kept"));
        OptionsSave options;
        options.volume = 0.25;
        first.Options().Change(options);
        host.Step();
        first.app.FlushSaves();
    }
    // The exact bytes are kept, not the decoded document, since every packing uses a new IV and an
    // equal save written again would differ.
    const std::string stored = ReadFile(SaveFile());
    host.log.Clear();

    // The flag has to be set before the start-up steps run, as they are what loads the block.
    GameRun second(host, [](GameRun& early) { early.Progress().failToLoad = true; });

    // Progress starts afresh; Options, after it in the order, still gets its block; both post-load.
    EXPECT_EQ(second.Events(),
              (Lines{"initial Progress", "load Progress", "load Options", "post-load Progress", "post-load Options"}));
    // The failed keeper falls back to the default state, so the stored level 3 must not shine
    // through.
    EXPECT_EQ(second.Progress().State().level, ProgressSave{}.level);
    EXPECT_EQ(second.Options().State().volume, 0.25);
    EXPECT_EQ(host.log.Texts(LogLevel::Error),
              (Lines{"Error during deserializing: InvalidOperationError: Progress cannot be applied",
                     "Could not insert into Keeper<ProgressSave>"}));
    EXPECT_TRUE(host.log.Contains("The save was applied in part; the stored file is kept as its backup"));
    EXPECT_TRUE(second.app.StartedUp());
    EXPECT_TRUE(second.app.Context().SaveBlockers().empty());

    // Saves go on (each is committed to both stores), and the unapplied file survives all of them.
    for (int level : {4, 5}) {
        // Two rounds, because with two stores committing each save an ordinary rotation would have
        // replaced the backup already in the first one.
        second.Progress().Change(Progress(level, "new"));
        host.Step();
        second.app.FlushSaves();
        EXPECT_EQ(Stored().Find("Progress")->at("level"), level);
        EXPECT_EQ(ReadFile(BackupFile()), stored);
    }
}

TEST_F(SavePipelineTest, AnUnreadableSaveFallsBackToItsBackupWhichNoSaveReplacesUntilOneIsCommitted) {
    {
        GameRun first(host);
        first.Progress().Change(Progress(4, "backup"));
        host.Step();
        first.app.FlushSaves();
    }
    const std::string good = ReadFile(SaveFile());
    struct Case {
        const char* name;
        std::size_t flipped;
    };
    // Byte 0 lies in the IV, byte 20 is the fifth byte of the first ciphertext block (16 + 4), and
    // the last byte belongs to the block that holds the padding. Each spoils a different part of
    // what is decrypted.
    for (const Case& c : {Case{"initialisation vector", 0}, Case{"ciphertext", 20}, Case{"padding", good.size() - 1}}) {
        SCOPED_TRACE(c.name);
        std::string damaged = good;
        damaged[c.flipped] ^= 0x01;
        // Both files are written anew in each round, because the round before left saves of levels
        // 5 and 6 behind.
        WriteFile(BackupFile(), good);
        WriteFile(SaveFile(), damaged);
        host.log.Clear();

        GameRun run(host);

        EXPECT_EQ(run.Progress().State().level, 4);
        // The count is 2 because both stores read the same file and each falls back on its own.
        EXPECT_EQ(WarningsContaining("save.dat is unreadable; reading its backup save.dat.bak"), 2u);
        EXPECT_EQ(ReadFile(BackupFile()), good);
        // The first save goes over the unreadable file; the backup is left until then.
        run.Progress().Change(Progress(5, "next"));
        host.Step();
        run.app.FlushSaves();
        EXPECT_EQ(Stored().Find("Progress")->at("level"), 5);
        // The unreadable file must not be rotated into the backup, or the only good copy would be
        // lost before the new save is in place.
        EXPECT_EQ(ReadFile(BackupFile()), good);
        EXPECT_FALSE(std::filesystem::exists(SaveFile().string() + ".tmp"));
        // From then on saves rotate the backup again (both stores commit each save, so it ends equal).
        run.Progress().Change(Progress(6, "later"));
        host.Step();
        run.app.FlushSaves();
        EXPECT_EQ(ReadFile(BackupFile()), ReadFile(SaveFile()));
        EXPECT_EQ(Stored().Find("Progress")->at("level"), 6);
    }
}

TEST_F(SavePipelineTest, BothCopiesUnreadableStartAfresh) {
    // Both sizes are whole blocks after the IV, 48 and 32 bytes, so the contents get past the
    // length check and fail in decryption itself.
    WriteFile(SaveFile(), std::string(64, '\x11'));
    WriteFile(BackupFile(), std::string(48, '\x22'));

    GameRun run(host);

    EXPECT_EQ(run.Events(), (Lines{"initial Progress", "load Progress", "initial Options", "load Options"}));
    EXPECT_EQ(WarningsContaining("save.dat is unreadable; reading its backup save.dat.bak"), 2u);
}

TEST_F(SavePipelineTest, ACorruptedSaveStartsAfreshAndTheNextSaveReplacesIt) {
    // No backup is written here, unlike in the test above, so there is nothing to fall back to.
    std::ofstream(SaveFile(), std::ios::binary) << std::string(64, '\x11');

    GameRun run(host);

    EXPECT_EQ(run.Events(), (Lines{"initial Progress", "load Progress", "initial Options", "load Options"}));
    std::size_t processingErrors = 0;
    for (auto& line : host.log.Texts(LogLevel::Error))
        processingErrors += line.starts_with("Error while processing save by LocalSaveWorker: ");
    EXPECT_EQ(processingErrors, 2u);  // each of the two stores reported it

    run.Progress().Change(Progress(8, "fresh"));
    host.Step();
    run.app.FlushSaves();
    // The unreadable file does not block saving: the first save after the fresh start takes its
    // place under the main name.
    EXPECT_EQ(Stored().Find("Progress")->at("level"), 8);
}

TEST_F(SavePipelineTest, ASaveAskedForInTheLastFrameIsOnDiskWhenTheGameCloses) {
    {
        GameRun run(host);
        run.Progress().Change(Progress(11, "last"));
        host.Step();  // packed on a worker; the commit would come a frame later
    }
    // Leaving the scope destroys the application, which has to finish the pending commit first; no
    // flush is called here on purpose.
    EXPECT_EQ(Stored().Find("Progress")->at("level"), 11);
}

TEST(SaveContextTest, BlockersAreCountedAndLiftingAnAbsentOneIsAnError) {
    gb::test::HeadlessEngine host;
    SaveContext context;
    // A new context is blocked from the start, which keeps saves from overwriting a stored file
    // before it has been loaded.
    EXPECT_EQ(context.SaveBlockers(), std::vector{SaveBlockingContext::Initial});

    context.ApplyBehaviour(SaveBehaviour::SaveEnabled, SaveBlockingContext::Initial);
    EXPECT_FALSE(context.IsBlocked());

    context.ApplyBehaviour(SaveBehaviour::SaveEnabled, SaveBlockingContext::Tutorial);
    EXPECT_TRUE(host.log.Contains("trying to remove Tutorial blocking context when it wasn't blocking!"));
    // The failed lift must not leave a negative count. Otherwise the two blocks below would add up
    // to one, and a single lift would already unblock saving.
    EXPECT_FALSE(context.IsBlocked());

    context.ApplyBehaviour(SaveBehaviour::SaveDisabled, SaveBlockingContext::Tutorial);
    context.ApplyBehaviour(SaveBehaviour::SaveDisabled, SaveBlockingContext::Tutorial);
    // Two blocks less one lift leave one, so saving is still held back; the second lift brings the
    // count to zero.
    context.ApplyBehaviour(SaveBehaviour::SaveEnabled, SaveBlockingContext::Tutorial);
    EXPECT_TRUE(context.IsBlocked());
    context.ApplyBehaviour(SaveBehaviour::SaveEnabled, SaveBlockingContext::Tutorial);
    EXPECT_FALSE(context.IsBlocked());
}

TEST(AutoConflictSolverTest, PrefersRemoteWhenItHoldsSomething) {
    auto model = std::make_shared<SaveModel>();
    model->Components.push_back(std::make_shared<OptionsSave>());
    // The local and the remote data share one model but are separate objects, so a result can be
    // traced to the side it was taken from.
    const std::shared_ptr<const SaveData> full = std::make_shared<LocalSaveData>(model, false);
    const std::shared_ptr<const SaveData> fullRemote = std::make_shared<RemoteSaveData>(model, false);
    // Two kinds of empty: no model at all, and a model without blocks. Neither counts as holding
    // something, even though the second has a header.
    const std::shared_ptr<const SaveData> empty = std::make_shared<LocalSaveData>(nullptr, false);
    const std::shared_ptr<const SaveData> blockless =
        std::make_shared<LocalSaveData>(std::make_shared<SaveModel>(), false);
    // The second argument marks the data as corrupted. The table uses this one object on either
    // side, as the solver goes by position.
    const std::shared_ptr<const SaveData> corrupted = std::make_shared<RemoteSaveData>(nullptr, true);
    struct Case {
        const char* name;
        std::shared_ptr<const SaveData> local, remote;
        ConflictSolveStatus status;
        std::shared_ptr<const SaveData> result;
    };
    // BothCorrupted needs both sides corrupted; one corrupted and one empty is reported as
    // BothEmpty. When both sides hold blocks the remote one wins, and the local one is chosen only
    // when the remote is empty.
    const Case cases[] = {
        {"both corrupted", corrupted, corrupted, ConflictSolveStatus::BothCorrupted, nullptr},
        {"both empty", empty, blockless, ConflictSolveStatus::BothEmpty, nullptr},
        {"corrupted and empty", corrupted, empty, ConflictSolveStatus::BothEmpty, nullptr},
        {"local empty", empty, fullRemote, ConflictSolveStatus::Solved, fullRemote},
        {"local corrupted", corrupted, fullRemote, ConflictSolveStatus::Solved, fullRemote},
        {"remote empty", full, empty, ConflictSolveStatus::Solved, full},
        {"both hold blocks", full, fullRemote, ConflictSolveStatus::Solved, fullRemote},
    };
    AutoConflictSolver solver;
    for (const auto& c : cases) {
        auto solved = solver.Solve(c.local, c.remote);
        EXPECT_EQ(solved.Status, c.status) << c.name;
        // Compares pointers, not contents: the solver must hand back the very object it was given,
        // or null when there is nothing to load.
        EXPECT_EQ(solved.Result, c.result) << c.name;
    }
}

}  // namespace
}  // namespace gb::saves::test
