/*
 * Matches saveables with the injectors that move save blocks into and out of them. Injectors have
 * to be registered before the first lookup, because TryInjectSaves and GetSave both go through
 * InjectorFor, which throws when none fits.
 */
#include "game/saves/SaveInjector.h"

#include <algorithm>

#include "engine/core/Error.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/TypeName.h"
#include "game/saves/SaveComponentTypes.h"

namespace gb::saves {

using engine::core::Log;

// Keeps the first injector for a block type; a refused one is destroyed when the call ends. The
// injector must not be null, as it is used without a check.
bool SaveInjector::TryAdd(std::unique_ptr<SaveComponentInjector> injector) {
    const bool duplicate = std::any_of(injectors_.begin(), injectors_.end(), [&](const auto& existing) {
        return existing->BlockType() == injector->BlockType();
    });
    if (duplicate) {
        Log::Error(Format("trying to add duplicate injector: {0}, ignoring", injector->BlockTypeName()));
        return false;
    }
    injectors_.push_back(std::move(injector));
    return true;
}

void SaveInjector::AutoRegisterSaves() {
    std::string report;
    // A second call adds nothing new for classes already present: each is refused as a duplicate,
    // with an error logged.
    for (const auto* type : SaveComponentTypes::All()) {
        if (TryAdd(type->makeInjector())) report += Format("{0} save are successfully registed\n", type->typeName);
    }
    Log::Info("Register saves:\n" + report);
}

SaveComponentInjector& SaveInjector::InjectorFor(ISaveable& saveable) const {
    // The returned reference survives growth of the list, which holds its injectors by pointer.
    for (const auto& injector : injectors_)
        if (injector->CanWorkWith(saveable)) return *injector;
    throw InvalidOperationError(Format("No save injector found for type {0} - probably, you forget to register type",
                                       TypeNameOf(typeid(saveable))));
}

bool SaveInjector::TryInjectSaves(const Blocks& saves, ISaveable& saveable, engine::serial::UtcDateTime lastSaveTime) {
    SaveComponentInjector& injector = InjectorFor(saveable);
    auto block = injector.GetSaveToInject(saves);
    if (!block) {
        // The save predates this block or dropped it: the saveable starts afresh.
        saveable.PrepareInitial();
        return true;
    }
    // False can come only from the injector itself; a missing block has already counted as success
    // above.
    return injector.TryInject(*block, saveable, lastSaveTime);
}

std::shared_ptr<const ISaveComponent> SaveInjector::GetSave(ISaveable& saveable) {
    return InjectorFor(saveable).ExtractSave(saveable);
}

}  // namespace gb::saves
