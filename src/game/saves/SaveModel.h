#pragma once
#include <memory>
#include <vector>

#include "game/saves/ISaveComponent.h"
#include "game/saves/SerializationHeader.h"

namespace gb::saves {

// A save in memory: the header and the save blocks, in document order. Blocks are immutable
// snapshots, so a model can be handed to a worker thread while the game goes on.
struct SaveModel {
    SerializationHeader Header;
    std::vector<std::shared_ptr<const ISaveComponent>> Components;
};

}  // namespace gb::saves
