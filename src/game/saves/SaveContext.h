#pragma once
#include "game/saves/ISaveContext.h"

namespace gb::saves {

// Blockers as a counted list: disabling a context twice needs two enables. Starts blocked by
// Initial, which start-up removes once the stored save has been applied.
class SaveContext : public ISaveContext {
public:
    bool IsBlocked() const override { return !blockers_.empty(); }
    void ApplyBehaviour(SaveBehaviour behaviour, SaveBlockingContext context) override;
    std::vector<SaveBlockingContext> SaveBlockers() const override { return blockers_; }

private:
    std::vector<SaveBlockingContext> blockers_{SaveBlockingContext::Initial};
};

}  // namespace gb::saves
