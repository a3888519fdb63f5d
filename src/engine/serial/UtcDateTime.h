#pragma once
#include <chrono>
#include <compare>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "engine/serial/JsonCodec.h"

namespace gb::engine::serial {

// A moment in UTC at millisecond precision, which is what BSON's datetime holds.
class UtcDateTime {
public:
    using Duration = std::chrono::milliseconds;

    // The member that marks a date in JSON: {"$date": <milliseconds since the Unix epoch>}, the
    // extended-JSON form, which the BSON bridge stores as a BSON UTC datetime.
    static constexpr std::string_view kJsonMember = "$date";

    constexpr UtcDateTime() = default;
    constexpr explicit UtcDateTime(std::int64_t millisecondsSinceEpoch) : milliseconds_(millisecondsSinceEpoch) {}

    // The wall clock's date; saves are stamped with real dates, never with game time.
    static UtcDateTime Now();

    // "2024-05-01T12:30:00Z", with optional fractional seconds (kept to the millisecond) and an
    // optional "+hh:mm"/"-hh:mm" offset instead of "Z"; a text without zone is taken as UTC.
    static std::optional<UtcDateTime> ParseIso8601(std::string_view text);
    // "2024-05-01T12:30:00.000Z".
    std::string ToIso8601() const;

    constexpr std::int64_t MillisecondsSinceEpoch() const { return milliseconds_; }

    friend constexpr Duration operator-(UtcDateTime a, UtcDateTime b) {
        return Duration(a.milliseconds_ - b.milliseconds_);
    }
    friend constexpr UtcDateTime operator+(UtcDateTime a, Duration d) {
        return UtcDateTime(a.milliseconds_ + d.count());
    }
    friend constexpr auto operator<=>(UtcDateTime, UtcDateTime) = default;

private:
    std::int64_t milliseconds_ = 0;
};

// Writes {"$date": <ms>}; reads that form, {"$date": "<ISO 8601>"} or a plain ISO 8601 text.
template <>
struct JsonCodec<UtcDateTime> {
    static void Read(const nlohmann::json& json, UtcDateTime& out, ReadContext& ctx);
    static nlohmann::json Write(const UtcDateTime& value);
};

}  // namespace gb::engine::serial
