/*
 * Reads attribution JSON into the struct through its Reflect mapping, and writes twelve of its
 * members as one line of name and value pairs.
 */
#include "game/analytics/AfAttributionData.h"

#include "engine/core/Format.h"
#include "engine/serial/Json.h"

namespace gb::analytics {
namespace {

// An absent value gives empty text, so a missing cost stays distinct from a cost of 0; strings are
// returned without formatting.
template <class T>
std::string TextOf(const std::optional<T>& value) {
    if (!value) return {};
    if constexpr (std::is_same_v<T, std::string>)
        return *value;
    else
        return Format("{0}", *value);
}

}  // namespace

AfAttributionData AfAttributionData::Parse(const std::string& json) {
    return engine::serial::FromJson<AfAttributionData>(engine::serial::ParseJson(json));
}

std::string AfAttributionData::ToString() const {
    // Names take the even indices and values the odd ones, so another member needs both a new pair
    // in the pattern and two more arguments.
    return Format(
        "{0}: {1}, {2}: {3}, {4}: {5}, {6}: {7}, {8}: {9}, {10}: {11}, {12}: {13}, {14}: {15}, {16}: {17}, "
        "{18}: {19}, {20}: {21}, {22}: {23}",
        "ClickTime", TextOf(ClickTime), "InstallTime", TextOf(InstallTime), "AfStatus", AfStatus, "ClickId", ClickId,
        "CostCentsUsd", TextOf(CostCentsUsd), "IsFirstLaunch", IsFirstLaunch, "AfR", AfR, "Campaign", Campaign,
        "MediaSource", MediaSource, "Timestamp", TextOf(Timestamp), "AfClickLookback", AfClickLookback, "OrigCost",
        TextOf(OrigCost));
}

}  // namespace gb::analytics
