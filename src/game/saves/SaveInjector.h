#pragma once
#include <string>

#include "game/saves/ISaveInjector.h"

namespace gb::saves {

// One injector per block class, in registration order; a saveable is served by the first that
// can work with it.
class SaveInjector : public ISaveInjector {
public:
    void AutoRegisterSaves() override;
    bool TryInjectSaves(const Blocks& saves, ISaveable& saveable, engine::serial::UtcDateTime lastSaveTime) override;
    std::shared_ptr<const ISaveComponent> GetSave(ISaveable& saveable) override;

protected:
    void Register(std::unique_ptr<SaveComponentInjector> injector) override { TryAdd(std::move(injector)); }

private:
    bool TryAdd(std::unique_ptr<SaveComponentInjector> injector);
    SaveComponentInjector& InjectorFor(ISaveable& saveable) const;

    std::vector<std::unique_ptr<SaveComponentInjector>> injectors_;
};

}  // namespace gb::saves
