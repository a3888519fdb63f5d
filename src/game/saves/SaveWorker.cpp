#include "game/saves/SaveWorker.h"

#include <chrono>
#include <optional>

#include "engine/async/MainThread.h"
#include "engine/async/ThreadPool.h"
#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "engine/di/Container.h"
#include "game/saves/SaveOrigin.h"

namespace gb::saves {
namespace {

using engine::core::Log;

// Serialises the commits of every save writer in the process.
std::mutex& SaveLock() {
    static std::mutex lock;
    return lock;
}

// Packing takes milliseconds; a pool stuck behind slow work must not hold the game's exit forever.
constexpr auto kFlushWait = std::chrono::seconds(10);

}  // namespace

void SaveWorker::Inject(engine::di::Injector& in) {
    in(pool_).Id(SaveOrigin::Local)(local_).Id(SaveOrigin::Remote)(remote_)(packer_)(parser_);
}

void SaveWorker::Write(const SaveData& save) {
    std::shared_ptr<const SaveModel> model = save.Result();
    if (!model) throw ArgumentError("Only a save holding a model can be written");
    const std::uint64_t number = ++nextSave_;
    {
        std::lock_guard lock(packing_->mutex);
        ++packing_->inFlight;
    }
    pool_->Enqueue(
        [packing = packing_, packer = packer_, parser = parser_, model, number, self = weak_from_this()] {
            std::optional<std::string> bytes;
            try {
                bytes = packer->Pack(parser->ToJson(*model));
            } catch (const std::exception& error) {
                Log::Error("Save could not be packed: " + Log::Describe(error));
            }
            {
                std::lock_guard lock(packing->mutex);
                if (bytes) packing->ready.emplace(number, std::move(*bytes));
                --packing->inFlight;
            }
            packing->finished.notify_all();
            if (bytes) {
                engine::async::MainThread::Post([self] {
                    if (auto worker = self.lock()) worker->CommitReady();
                });
            }
        });
}

void SaveWorker::Flush() {
    {
        std::unique_lock lock(packing_->mutex);
        if (!packing_->finished.wait_for(lock, kFlushWait, [&] { return packing_->inFlight == 0; }))
            Log::Error("Saves were still being packed when they had to be written");
    }
    CommitReady();
}

void SaveWorker::CommitReady() {
    std::uint64_t number;
    std::string bytes;
    {
        std::lock_guard lock(packing_->mutex);
        if (packing_->ready.empty()) return;
        auto newest = std::prev(packing_->ready.end());
        number = newest->first;
        bytes = std::move(newest->second);
        packing_->ready.clear();
    }
    if (number <= lastCommitted_) return;  // a newer save is already in the stores
    lastCommitted_ = number;
    {
        std::lock_guard lock(SaveLock());
        local_->Write(bytes);
    }
    remote_->Write(std::move(bytes));
}

}  // namespace gb::saves
