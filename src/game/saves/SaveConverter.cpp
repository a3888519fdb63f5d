/*
 * Brings a save document up to date by passing it through a chain of converters, each working on
 * what the previous one left. Converters may be added in any order, since they are sorted for each
 * conversion.
 */
#include "game/saves/SaveConverter.h"

#include <algorithm>

#include "engine/core/Error.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/TypeName.h"

namespace gb::saves {

void SaveConverter::AddConverter(std::shared_ptr<const IncrementalSaveConverter> converter) {
    if (!converter) throw ArgumentError("A save converter is required");
    converters_.push_back(std::move(converter));
}

SaveDocument SaveConverter::ConvertToLatest(SaveDocument document) const {
    // Sorts a copy, as the method is const. The stable sort runs converters with equal goal
    // versions in the order they were added.
    auto ordered = converters_;
    std::stable_sort(ordered.begin(), ordered.end(),
                     [](const auto& a, const auto& b) { return a->GoalVersion() < b->GoalVersion(); });
    for (const auto& converter : ordered) {
        // Goals added as 3, 1, 2 are asked as 1, 2, 3; one that declines is passed over and the
        // chain goes on.
        if (!converter->CanConvert(document)) continue;
        engine::core::Log::Info(
            Format("Using <color=yellow>{0}</color> to convert save into <color=green>{1}</color> version",
                   DynamicTypeName(*converter), converter->GoalVersion()));
        converter->Convert(document);
    }
    return document;
}

}  // namespace gb::saves
