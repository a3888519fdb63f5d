#pragma once
#include "engine/serial/UtcDateTime.h"

namespace gb::saves {

// A service that owns persistent state. At start-up it receives exactly one of: its stored block,
// or a first-start state (PrepareInitial); then OnPostLoad once every saveable has its data.
class ISaveable {
public:
    virtual ~ISaveable() = default;
    virtual void PrepareInitial() = 0;
    virtual void OnPostLoad(engine::serial::UtcDateTime::Duration timeSinceSave,
                            engine::serial::UtcDateTime utcNow) = 0;
};

}  // namespace gb::saves
