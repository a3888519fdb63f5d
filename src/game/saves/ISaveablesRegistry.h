#pragma once
#include <vector>

#include "game/saves/ISaveable.h"

namespace gb::saves {

// The saveables of the application, in registration order: the order save blocks are applied in
// and written in.
class ISaveablesRegistry {
public:
    virtual ~ISaveablesRegistry() = default;
    virtual const std::vector<ISaveable*>& Saveables() const = 0;
    virtual void Register(ISaveable& saveable) = 0;
};

}  // namespace gb::saves
