/*
 * Moves state between a save and the registered saveables in both directions, walking the
 * registry's list in registration order. Loading either prepares all of them afresh or hands each
 * its block from the model, then makes a second pass once the blocks are in. Saving collects one
 * block per list entry under a new header.
 */
#include "game/saves/Saver.h"

#include "engine/core/Error.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/TypeName.h"
#include "engine/di/Container.h"
#include "game/saves/LocalSaveData.h"

namespace gb::saves {

using engine::core::Log;
using engine::serial::UtcDateTime;

void Saver::Inject(engine::di::Injector& in) {
    in(registry_)(injector_);
}

bool Saver::LoadFromSave(const SaveData& save) {
    // A copy: a saveable may register further saveables while it loads.
    const std::vector<ISaveable*> saveables = registry_->Saveables();
    if (save.IsInitial()) {
        // A first start returns before the model is read, so OnPostLoad does not run for it.
        for (ISaveable* saveable : saveables) saveable->PrepareInitial();
        return true;
    }
    const auto& model = save.Result();
    if (!model) throw InvalidOperationError("A save without a model cannot be applied");
    bool allApplied = true;
    for (ISaveable* saveable : saveables) {
        if (injector_->TryInjectSaves(model->Components, *saveable, model->Header.SaveTimestamp)) continue;
        // One bad block must not cost the others: this saveable starts afresh, the rest load.
        Log::Error(Format("Could not insert into {0}", DynamicTypeName(*saveable)));
        saveable->PrepareInitial();
        allApplied = false;
    }
    // One reading of the clock serves the whole pass: for a save made at 10:00 and loaded at
    // 10:30, each saveable is told half an hour, including those that started afresh.
    const UtcDateTime now = UtcDateTime::Now();
    const auto timeSinceSave = now - model->Header.SaveTimestamp;
    for (ISaveable* saveable : saveables) saveable->OnPostLoad(timeSinceSave, now);
    return allApplied;
}

std::shared_ptr<const SaveData> Saver::CreateSave() {
    auto model = std::make_shared<SaveModel>();
    model->Header = SerializationHeader(UtcDateTime::Now());
    // This walks the registry's own list, not a copy, so GetSave must not register saveables:
    // growing the vector would invalidate the loop.
    for (ISaveable* saveable : registry_->Saveables()) model->Components.push_back(injector_->GetSave(*saveable));
    return std::make_shared<LocalSaveData>(std::shared_ptr<const SaveModel>(std::move(model)), false);
}

}  // namespace gb::saves
