#pragma once
#include <condition_variable>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>

#include "engine/async/ThreadPool.h"
#include "engine/di/Injector.h"
#include "engine/di/Interfaces.h"
#include "game/saves/ISaveIoWorker.h"
#include "game/saves/ISavePacker.h"
#include "game/saves/ISaveParser.h"
#include "game/saves/ISaveWorker.h"

namespace gb::saves {

// Writes saves: the model is packed (serialised, encrypted) on a worker thread, then committed on
// the main thread to the local store, under the process-wide save lock, and to the remote store.
// Packing runs on a pool of several threads, so saves may finish packing out of order; a save is
// committed only when it is newer than the last one committed, so an older save never replaces a
// newer one on disk.
class SaveWorker : public ISaveWorker, public engine::di::IDisposable, public std::enable_shared_from_this<SaveWorker> {
public:
    using Interfaces = engine::di::Interfaces<ISaveWorker, engine::di::IDisposable>;

    void Inject(engine::di::Injector& in);

    // Throws ArgumentError for a save without a model.
    void Write(const SaveData& save) override;
    // Waits for the saves being packed and commits the newest now, instead of in a later frame.
    // Main thread only.
    void Flush();
    // Nothing written is lost when the game closes: pending saves are flushed.
    void Dispose() override { Flush(); }

private:
    struct Packing {
        std::mutex mutex;
        std::condition_variable finished;
        int inFlight = 0;
        std::map<std::uint64_t, std::string> ready;  // packed bytes by save number
    };

    void CommitReady();

    engine::async::ThreadPool* pool_ = nullptr;
    ISaveIoWorker* local_ = nullptr;
    ISaveIoWorker* remote_ = nullptr;
    std::shared_ptr<ISavePacker> packer_;
    std::shared_ptr<ISaveParser> parser_;
    std::shared_ptr<Packing> packing_ = std::make_shared<Packing>();
    std::uint64_t nextSave_ = 0;       // main thread only
    std::uint64_t lastCommitted_ = 0;  // main thread only
};

}  // namespace gb::saves
