// What saving costs: the main thread's share of one save (collecting the blocks, handing the save
// to the worker), the worker thread's share (packing, then the two safe commits), the key
// derivation, and reading and applying the save at start-up. The wallet holds an account of each
// of the game's 24 currencies.
#include <benchmark/benchmark.h>

#include "engine/scene/Resources.h"
#include "game/saves/AutoConflictSolver.h"
#include "game/saves/ISavePacker.h"
#include "game/saves/ISaveParser.h"
#include "game/saves/ISaveWorker.h"
#include "game/saves/ISaver.h"
#include "game/saves/LocalSaveData.h"
#include "game/saves/RemoteSaveData.h"
#include "game/saves/SaveEncryptionSettings.h"
#include "game/saves/SaveOrigin.h"
#include "game/saves/SavePacker.h"
#include "game/saves/SavePipeline.h"
#include "game/wallet/MoneyExt.h"
#include "support/HeadlessEngine.h"
#include "support/SavesApp.h"

namespace {
using namespace gb;

// A started game whose wallet has one account per currency, and its save on disk.
struct SavedGame {
    SavedGame() {
        app.Start();
        host.Step();
        auto& factory = app.Get<wallet::MoneyFactory>();
        for (const auto* currency : factory.Currencies()) app.Wallet().Add(factory.Create(*currency, 1234.5), "Bench");
        app.Get<saves::ISaveScheduler>().ScheduleSave();
        host.Step();
        app.FlushSaves();
    }
    std::shared_ptr<const saves::SaveData> Save() { return app.Get<saves::ISaver>().CreateSave(); }
    std::string Packed() {
        return app.Get<saves::ISavePacker>().Pack(app.Get<saves::ISaveParser>().ToJson(*Save()->Result()));
    }

    test::HeadlessEngine host;
    test::SavesApp app{*host.engine};
};

void BM_SaveMainThread_CreateSave(benchmark::State& state) {
    SavedGame game;
    auto& saver = game.app.Get<saves::ISaver>();
    for (auto _ : state) benchmark::DoNotOptimize(saver.CreateSave());
}
BENCHMARK(BM_SaveMainThread_CreateSave)->Unit(benchmark::kMicrosecond);

// What the frame that saves waits for once the save is collected: the save handed to the worker.
// The worker's packing and commits run outside the timing, before the next save.
void BM_SaveMainThread_Write(benchmark::State& state) {
    SavedGame game;
    auto& worker = game.app.Get<saves::ISaveWorker>();
    const auto save = game.Save();
    for (auto _ : state) {
        worker.Write(*save);
        state.PauseTiming();
        game.app.FlushSaves();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_SaveMainThread_Write)->Unit(benchmark::kMicrosecond);

// Both stores are "save.dat": every save is committed twice (temporary file, flush to the device,
// two renames), which is the bulk of the worker's share.
void BM_SaveWorkerThread_Commits(benchmark::State& state) {
    SavedGame game;
    const std::string bytes = game.Packed();
    auto& local = game.app.Get<saves::ISaveIoWorker>(saves::SaveOrigin::Local);
    auto& remote = game.app.Get<saves::ISaveIoWorker>(saves::SaveOrigin::Remote);
    for (auto _ : state) {
        local.Write(bytes);
        remote.Write(bytes);
    }
    state.counters["bytes"] = static_cast<double>(bytes.size());
}
BENCHMARK(BM_SaveWorkerThread_Commits)->Unit(benchmark::kMicrosecond);

void BM_SaveWorkerThread_Packing(benchmark::State& state) {
    SavedGame game;
    const auto save = game.Save();
    auto& packer = game.app.Get<saves::ISavePacker>();
    auto& parser = game.app.Get<saves::ISaveParser>();
    for (auto _ : state) benchmark::DoNotOptimize(packer.Pack(parser.ToJson(*save->Result())));
}
BENCHMARK(BM_SaveWorkerThread_Packing)->Unit(benchmark::kMicrosecond);

void BM_KeyDerivation(benchmark::State& state) {
    test::HeadlessEngine host;
    auto settings =
        engine::scene::Resources::Load<saves::SaveEncryptionSettings>(saves::SaveEncryptionSettings::kSettingsPath);
    for (auto _ : state) saves::SavePacker packer(*settings);
}
BENCHMARK(BM_KeyDerivation)->Unit(benchmark::kMicrosecond);

// Start-up's share: both stores read and unpacked, the conflict solved, the save applied.
void BM_StartUpReadAndApply(benchmark::State& state) {
    SavedGame game;
    auto& pipeline = game.app.Get<saves::SavePipeline>();
    auto& local = game.app.Get<saves::ISaveIoWorker>(saves::SaveOrigin::Local);
    auto& remote = game.app.Get<saves::ISaveIoWorker>(saves::SaveOrigin::Remote);
    auto& solver = game.app.Get<saves::IAutoConflictSolver>();
    auto& saver = game.app.Get<saves::ISaver>();
    for (auto _ : state) {
        auto remoteSave = std::make_shared<saves::RemoteSaveData>(pipeline.GetSaveModelAsync(remote).Result());
        auto localSave = std::make_shared<saves::LocalSaveData>(pipeline.GetSaveModelAsync(local).Result());
        saver.LoadFromSave(*solver.Solve(localSave, remoteSave).Result);
    }
}
BENCHMARK(BM_StartUpReadAndApply)->Unit(benchmark::kMicrosecond);

}  // namespace
