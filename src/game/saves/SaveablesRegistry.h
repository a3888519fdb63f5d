#pragma once
#include "game/saves/ISaveablesRegistry.h"

namespace gb::saves {

// A plain list; it never shrinks, and an object registered twice is listed twice. Saveables are
// services of the same container, so they outlive their entries.
class SaveablesRegistry : public ISaveablesRegistry {
public:
    const std::vector<ISaveable*>& Saveables() const override { return saveables_; }
    void Register(ISaveable& saveable) override { saveables_.push_back(&saveable); }

private:
    std::vector<ISaveable*> saveables_;
};

}  // namespace gb::saves
