#pragma once
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>

#include "engine/async/ThreadPool.h"
#include "engine/di/Injector.h"
#include "engine/di/Interfaces.h"
#include "game/saves/ISaveIoWorker.h"
#include "game/saves/ISavePacker.h"
#include "game/saves/ISaveParser.h"
#include "game/saves/ISaveWorker.h"

namespace gb::saves {

// Writes saves off the main thread: a worker packs the model (serialises, encrypts) and then
// commits it to the local store and to the remote store, under the process-wide save lock, so
// the file's flush to the device never stalls a frame. Packing runs on a pool of several
// threads, so saves may finish packing out of order; a save is committed only when it is newer
// than the last one committed, so an older save never replaces a newer one on disk. The stores
// are therefore written from worker threads, one commit at a time.
class SaveWorker : public ISaveWorker, public engine::di::IDisposable {
public:
    using Interfaces = engine::di::Interfaces<ISaveWorker, engine::di::IDisposable>;

    void Inject(engine::di::Injector& in);

    // Returns at once. Throws ArgumentError for a save without a model.
    void Write(const SaveData& save) override;
    // Waits until every save given so far is packed and committed (or failed). Main thread only.
    void Flush();
    // Nothing written is lost when the game closes: the saves in flight are waited for.
    void Dispose() override { Flush(); }

private:
    struct InFlight {
        std::mutex mutex;
        std::condition_variable finished;
        int count = 0;
        std::uint64_t lastCommitted = 0;  // under the save lock
    };

    engine::async::ThreadPool* pool_ = nullptr;
    // Shared with the jobs, which may outlive this worker when the game's exit gives up waiting.
    std::shared_ptr<ISaveIoWorker> local_;
    std::shared_ptr<ISaveIoWorker> remote_;
    std::shared_ptr<ISavePacker> packer_;
    std::shared_ptr<ISaveParser> parser_;
    std::shared_ptr<InFlight> inFlight_ = std::make_shared<InFlight>();
    std::uint64_t nextSave_ = 0;  // main thread only
};

}  // namespace gb::saves
