#pragma once
#include <vector>

#include "game/saves/SaveBehaviour.h"
#include "game/saves/SaveBlockingContext.h"

namespace gb::saves {

// Whether saves may be written now, and what holds them back.
class ISaveContext {
public:
    virtual ~ISaveContext() = default;
    virtual bool IsBlocked() const = 0;
    virtual void ApplyBehaviour(SaveBehaviour behaviour, SaveBlockingContext context) = 0;
    // The active blockers in the order they were applied; a context may appear more than once.
    virtual std::vector<SaveBlockingContext> SaveBlockers() const = 0;
};

}  // namespace gb::saves
