/*
 * Ties one save block class to the saveables that hold it, recovering the concrete types behind
 * base references by dynamic casts. On loading, GetSaveToInject picks the block and TryInject
 * hands it over; on saving, ExtractSave builds a new one.
 */
#pragma once
#include "engine/core/Error.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/TypeName.h"
#include "game/saves/ISaveableOf.h"
#include "game/saves/SaveComponentInjector.h"

namespace gb::saves {

// The injector of save block class T.
template <SaveComponent T>
class SaveComponentInjectorOf : public SaveComponentInjector {
public:
    std::type_index BlockType() const override { return typeid(T); }
    const std::string& BlockTypeName() const override { return TypeName<T>(); }

    bool CanWorkWith(ISaveable& saveable) const override { return dynamic_cast<ISaveableOf<T>*>(&saveable); }

    bool TryInject(const ISaveComponent& save, ISaveable& saveable,
                   engine::serial::UtcDateTime lastSaveTime) const override {
        const auto* block = dynamic_cast<const T*>(&save);
        auto* target = dynamic_cast<ISaveableOf<T>*>(&saveable);
        if (!block || !target) return false;
        try {
            // Deserialize reports a block it cannot apply by throwing; the catch turns that into
            // false, so one bad block does not stop the caller.
            target->Deserialize(*block, lastSaveTime);
            return true;
        } catch (const std::exception& error) {
            engine::core::Log::Error("Error during deserializing: " + engine::core::Log::Describe(error));
            return false;
        }
    }

    std::shared_ptr<const ISaveComponent> GetSaveToInject(const Blocks& saves) const override {
        for (const auto& save : saves) {
            // A null entry fails the cast and is skipped. The caller gets a share in the stored
            // block, not a copy.
            if (dynamic_cast<const T*>(save.get())) return save;
        }
        return nullptr;
    }

    std::shared_ptr<const ISaveComponent> ExtractSave(ISaveable& saveable) const override {
        auto* source = dynamic_cast<ISaveableOf<T>*>(&saveable);
        // Unlike TryInject, a mismatch throws here, so check CanWorkWith first.
        if (!source) {
            throw InvalidOperationError(
                Format("{0} is not IPersistent<{1}>", TypeNameOf(typeid(saveable)), TypeName<T>()));
        }
        // The returned pointer owns its own snapshot, separate from the saveable.
        return std::make_shared<const T>(source->Serialize());
    }
};

}  // namespace gb::saves
