#pragma once
#include "engine/di/Injector.h"
#include "game/saves/ISaveInjector.h"
#include "game/saves/ISaveablesRegistry.h"
#include "game/saves/ISaver.h"

namespace gb::saves {

// Between saves and saveables, in registration order.
class Saver : public ISaver {
public:
    void Inject(engine::di::Injector& in);

    // A first start prepares every saveable; a stored save gives each its block (or a fresh one).
    // A saveable that cannot take its block is logged ("Could not insert into ...") and starts
    // afresh while the others still load; then OnPostLoad runs on all. False when one was skipped.
    bool LoadFromSave(const SaveData& save) override;
    // A save of every saveable's current block, stamped now with the current format version.
    std::shared_ptr<const SaveData> CreateSave() override;

private:
    ISaveablesRegistry* registry_ = nullptr;
    ISaveInjector* injector_ = nullptr;
};

}  // namespace gb::saves
