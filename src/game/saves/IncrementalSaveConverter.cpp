/*
 * Decides from the version in a document's header whether a conversion step applies, and runs that
 * step. CanConvert only asks; Convert does not check again, so callers ask first.
 */
#include "game/saves/IncrementalSaveConverter.h"

#include <limits>

#include "engine/serial/FindMember.h"

namespace gb::saves {
namespace {
constexpr const char* kVersionMember = "serializationVersion";
}  // namespace

std::optional<std::int32_t> IncrementalSaveConverter::VersionOf(const SaveDocument& document) {
    const nlohmann::json* header = document.Find("header");
    if (!header || !header->is_object()) return std::nullopt;
    const nlohmann::json* version = engine::serial::FindMember(*header, kVersionMember);
    // A missing or null version reads as 0, while a missing header gives no version at all and so
    // is never accepted.
    if (!version || version->is_null()) return 0;
    if (!version->is_number_integer()) return std::nullopt;
    // Unsigned values are checked before narrowing: read as signed, 18446744073709551615 would
    // become -1 and pass for a very old version.
    if (version->is_number_unsigned()) {
        const auto value = version->get<std::uint64_t>();
        if (value > static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max())) return std::nullopt;
        return static_cast<std::int32_t>(value);
    }
    const auto value = version->get<std::int64_t>();
    if (value < std::numeric_limits<std::int32_t>::min() || value > std::numeric_limits<std::int32_t>::max())
        return std::nullopt;
    return static_cast<std::int32_t>(value);
}

bool IncrementalSaveConverter::CanConvert(const SaveDocument& document) const {
    auto version = VersionOf(document);
    return version && CanConvertFromVersion(*version);
}

void IncrementalSaveConverter::Convert(SaveDocument& document) const {
    if (nlohmann::json* header = document.Find("header"); header && header->is_object()) {
        // Written under the name the header already uses, so no second version member appears.
        const nlohmann::json* existing = engine::serial::FindMember(*header, kVersionMember);
        // FindMember gives the value without its key, so the loop finds the key by comparing
        // addresses; with no match this default name stays.
        std::string name = kVersionMember;
        for (auto it = header->begin(); it != header->end(); ++it)
            if (&*it == existing) name = it.key();
        (*header)[name] = GoalVersion();
    }
    ConvertInternal(document);
}

}  // namespace gb::saves
