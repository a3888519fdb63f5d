/*
 * Keeps one process-wide table of save block classes behind a mutex and answers lookups by
 * scanning it. Add is the only writer and keeps both names and types unique, so either lookup has
 * at most one match. The lookups return pointers into the table that are used after the lock is
 * released, which works because entries are only ever appended.
 */
#include "game/saves/SaveComponentTypes.h"

#include <deque>
#include <mutex>

#include "engine/core/Error.h"

namespace gb::saves {
namespace {

struct Table {
    std::mutex mutex;
    std::deque<SaveComponentTypes::Entry> entries;  // a deque keeps entries in place as it grows
};

// Built on the first call, so a registration that runs during static initialisation still finds a
// live table.
Table& Types() {
    static Table table;
    return table;
}

}  // namespace

void SaveComponentTypes::Add(Entry entry) {
    auto& table = Types();
    std::lock_guard lock(table.mutex);
    for (const auto& existing : table.entries) {
        // Both equal is a repeat and is ignored. Exactly one equal would make the lookup by name
        // or by type ambiguous, so it throws before anything is stored.
        const bool sameName = existing.name == entry.name, sameType = existing.type == entry.type;
        if (sameName && sameType) return;
        if (sameName || sameType) {
            throw InvalidOperationError("Save block " + entry.typeName + " named \"" + entry.name + "\" clashes with " +
                                        existing.typeName + " named \"" + existing.name + "\"");
        }
    }
    table.entries.push_back(std::move(entry));
}

std::vector<const SaveComponentTypes::Entry*> SaveComponentTypes::All() {
    auto& table = Types();
    std::lock_guard lock(table.mutex);
    std::vector<const Entry*> all;
    for (const auto& entry : table.entries) all.push_back(&entry);
    return all;
}

const SaveComponentTypes::Entry* SaveComponentTypes::FindByName(std::string_view name) {
    auto& table = Types();
    std::lock_guard lock(table.mutex);
    for (const auto& entry : table.entries)
        if (entry.name == name) return &entry;
    return nullptr;
}

const SaveComponentTypes::Entry* SaveComponentTypes::FindByType(std::type_index type) {
    auto& table = Types();
    std::lock_guard lock(table.mutex);
    for (const auto& entry : table.entries)
        if (entry.type == type) return &entry;
    return nullptr;
}

}  // namespace gb::saves
