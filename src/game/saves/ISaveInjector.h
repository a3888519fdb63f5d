#pragma once
#include <memory>
#include <vector>

#include "engine/serial/UtcDateTime.h"
#include "game/saves/SaveComponentInjectorOf.h"

namespace gb::saves {

// Matches saveables with their save blocks: applies the block a saveable holds from a loaded save,
// and extracts it again for a new one.
class ISaveInjector {
public:
    using Blocks = SaveComponentInjector::Blocks;

    virtual ~ISaveInjector() = default;

    // Registers block class T by hand; a class that has an injector already is logged and ignored.
    template <SaveComponent T>
    void RegisterSave() {
        Register(std::make_unique<SaveComponentInjectorOf<T>>());
    }
    // Registers every block class of the game (SaveComponentTypes).
    virtual void AutoRegisterSaves() = 0;
    // Applies the saveable's block from `saves`; a save without it gives the saveable its first-start
    // state. False when the block could not be applied.
    virtual bool TryInjectSaves(const Blocks& saves, ISaveable& saveable, engine::serial::UtcDateTime lastSaveTime) = 0;
    virtual std::shared_ptr<const ISaveComponent> GetSave(ISaveable& saveable) = 0;

protected:
    virtual void Register(std::unique_ptr<SaveComponentInjector> injector) = 0;
};

}  // namespace gb::saves
