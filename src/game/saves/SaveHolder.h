#pragma once
#include <memory>

#include "engine/async/Task.h"
#include "engine/async/TaskCompletionSource.h"
#include "game/saves/SaveData.h"

namespace gb::saves {

// Carries the save read at start-up to the step that applies it, which may run frames later.
class SaveHolder {
public:
    void SetSave(std::shared_ptr<const SaveData> save) { pending_.TrySetResult(std::move(save)); }
    // Waits for the save, then makes room for the next one.
    engine::async::Task<std::shared_ptr<const SaveData>> RetreiveAsync();

private:
    engine::async::TaskCompletionSource<std::shared_ptr<const SaveData>> pending_;
};

}  // namespace gb::saves
