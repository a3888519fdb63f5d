#pragma once
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/serial/UtcDateTime.h"
#include "game/saves/ISaveComponent.h"
#include "game/saves/ISaveable.h"

namespace gb::saves {

// Knows, for one save block class, which saveables hold it and how to find, apply and extract it.
class SaveComponentInjector {
public:
    using Blocks = std::vector<std::shared_ptr<const ISaveComponent>>;

    virtual ~SaveComponentInjector() = default;
    virtual std::type_index BlockType() const = 0;
    virtual const std::string& BlockTypeName() const = 0;

    virtual bool CanWorkWith(ISaveable& saveable) const = 0;
    // Applies `save` to the saveable; false (with the error logged) when it cannot be applied.
    virtual bool TryInject(const ISaveComponent& save, ISaveable& saveable,
                           engine::serial::UtcDateTime lastSaveTime) const = 0;
    // The first block of this class (or a derived one) among `saves`, or nullptr.
    virtual std::shared_ptr<const ISaveComponent> GetSaveToInject(const Blocks& saves) const = 0;
    virtual std::shared_ptr<const ISaveComponent> ExtractSave(ISaveable& saveable) const = 0;
};

}  // namespace gb::saves
