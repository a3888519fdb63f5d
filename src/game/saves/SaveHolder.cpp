/*
 * Takes the save before replacing its source, since resetting first would discard a result already
 * set.
 */
#include "game/saves/SaveHolder.h"

namespace gb::saves {

engine::async::Task<std::shared_ptr<const SaveData>> SaveHolder::RetreiveAsync() {
    auto save = co_await pending_.GetTask();
    pending_ = {};
    co_return save;
}

}  // namespace gb::saves
