#include "game/saves/SaveWorker.h"

#include <chrono>
#include <optional>
#include <string>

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

// A save takes milliseconds; a pool stuck behind slow work must not hold the game's exit forever.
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
        std::lock_guard lock(inFlight_->mutex);
        ++inFlight_->count;
    }
    pool_->Enqueue(
        [inFlight = inFlight_, packer = packer_, parser = parser_, local = local_, remote = remote_, model, number] {
            std::optional<std::string> bytes;
            try {
                bytes = packer->Pack(parser->ToJson(*model));
            } catch (const std::exception& error) {
                Log::Error("Save could not be packed: " + Log::Describe(error));
            }
            if (bytes) {
                std::lock_guard lock(SaveLock());
                // A newer save may have been committed while this one was packed.
                if (number > inFlight->lastCommitted) {
                    inFlight->lastCommitted = number;
                    local->Write(*bytes);
                    remote->Write(std::move(*bytes));
                }
            }
            {
                std::lock_guard lock(inFlight->mutex);
                --inFlight->count;
            }
            inFlight->finished.notify_all();
        });
}

void SaveWorker::Flush() {
    std::unique_lock lock(inFlight_->mutex);
    if (!inFlight_->finished.wait_for(lock, kFlushWait, [&] { return inFlight_->count == 0; }))
        Log::Error("Saves were still being written when they had to be on disk");
}

}  // namespace gb::saves
