/*
 * Translates between a save document and the in-memory model through the SaveComponentTypes table,
 * by name when reading and by class when writing. Block classes must be registered before either
 * call, because a block without an entry is skipped without a message.
 */
#include "game/saves/SaveModelConverter.h"

#include <optional>
#include <typeindex>

#include "engine/core/Error.h"
#include "engine/serial/Json.h"
#include "game/saves/SaveComponentTypes.h"

namespace gb::saves {

namespace {
constexpr const char* kHeader = "header";
}  // namespace

SaveModel SaveModelConverter::Read(const SaveDocument& document) {
    std::optional<SerializationHeader> header;
    // A list searched by type rather than a map, so that blocks keep their document order.
    std::vector<std::pair<std::type_index, std::shared_ptr<const ISaveComponent>>> blocks;
    for (const auto& [name, value] : document.members) {
        if (name == kHeader) {
            if (header) throw FormatError("Duplicate header in save file");
            header = engine::serial::FromJson<SerializationHeader>(value);
            continue;
        }
        const auto* type = SaveComponentTypes::FindByName(name);
        if (!type) continue;
        // Read before the search for a repeat, so a malformed block throws even if a later one of
        // the same name would have replaced it.
        auto block = type->read(value);
        auto it =
            std::find_if(blocks.begin(), blocks.end(), [&](const auto& entry) { return entry.first == type->type; });
        if (it != blocks.end()) {
            // Members A1, B, A2 of classes A, B, A end up as A2, B.
            it->second = std::move(block);
        } else {
            blocks.emplace_back(type->type, std::move(block));
        }
    }
    SaveModel model;
    model.Header = header ? *header : SerializationHeader(engine::serial::UtcDateTime::Now());
    for (auto& [type, block] : blocks) model.Components.push_back(std::move(block));
    return model;
}

SaveDocument SaveModelConverter::Write(const SaveModel& model) {
    SaveDocument document;
    document.members.emplace_back(kHeader, engine::serial::ToJson(model.Header));
    for (const auto& block : model.Components) {
        if (!block) continue;
        const auto& blockRef = *block;
        // typeid is taken of the object, not of the pointer, to get the block's own class; the
        // type of the shared_ptr would match no entry.
        const auto* type = SaveComponentTypes::FindByType(typeid(blockRef));
        if (!type) continue;
        document.members.emplace_back(type->name, type->write(blockRef));
    }
    return document;
}

}  // namespace gb::saves
