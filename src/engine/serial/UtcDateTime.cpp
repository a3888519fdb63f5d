/*
 * Converts between a count of milliseconds since the Unix epoch and its text and JSON forms.
 * Parsing walks the text once with a shared position that the helpers move forward only when they
 * succeed, checks the ranges, then folds everything into one UTC count. The JSON codec unwraps the
 * marked object, takes an integer as it is and hands text to the same parser; it writes only the
 * integer form.
 */
#include "engine/serial/UtcDateTime.h"

#include <fmt/format.h>

#include <cctype>
#include <cstdint>

namespace gb::engine::serial {
namespace {

using namespace std::chrono;

// Reads exactly `digits` decimal digits at `pos`.
std::optional<int> Digits(std::string_view text, std::size_t& pos, std::size_t digits) {
    if (pos + digits > text.size()) return std::nullopt;
    int value = 0;
    for (std::size_t i = 0; i < digits; ++i) {
        const char c = text[pos + i];
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
    }
    pos += digits;
    return value;
}

bool Expect(std::string_view text, std::size_t& pos, char c) {
    if (pos >= text.size() || text[pos] != c) return false;
    ++pos;
    return true;
}

}  // namespace

UtcDateTime UtcDateTime::Now() {
    return UtcDateTime(floor<milliseconds>(system_clock::now()).time_since_epoch().count());
}

std::optional<UtcDateTime> UtcDateTime::ParseIso8601(std::string_view text) {
    std::size_t pos = 0;
    auto y = Digits(text, pos, 4);
    if (!y || !Expect(text, pos, '-')) return std::nullopt;
    auto mo = Digits(text, pos, 2);
    if (!mo || !Expect(text, pos, '-')) return std::nullopt;
    auto d = Digits(text, pos, 2);
    if (!d || pos >= text.size() || (text[pos] != 'T' && text[pos] != 't' && text[pos] != ' ')) return std::nullopt;
    ++pos;
    auto h = Digits(text, pos, 2);
    if (!h || !Expect(text, pos, ':')) return std::nullopt;
    auto mi = Digits(text, pos, 2);
    if (!mi || !Expect(text, pos, ':')) return std::nullopt;
    auto s = Digits(text, pos, 2);
    if (!s) return std::nullopt;
    const year_month_day date{year{*y}, month{static_cast<unsigned>(*mo)}, day{static_cast<unsigned>(*d)}};
    // ok() knows month lengths and leap years, so 2023-02-29 fails here; a leap second written as
    // :60 is refused too.
    if (!date.ok() || *h > 23 || *mi > 59 || *s > 59) return std::nullopt;

    std::int64_t fraction = 0;
    if (pos < text.size() && text[pos] == '.') {
        ++pos;
        std::size_t count = 0;
        for (; pos < text.size() && std::isdigit(static_cast<unsigned char>(text[pos])); ++pos, ++count) {
            // Digits past the third are read but dropped, not rounded: ".1239" gives 123.
            if (count < 3) fraction = fraction * 10 + (text[pos] - '0');
        }
        if (count == 0) return std::nullopt;
        // Scales a short fraction up to milliseconds: ".5" becomes 500.
        for (; count < 3; ++count) fraction *= 10;
    }
    std::int64_t offsetMinutes = 0;
    if (pos < text.size() && (text[pos] == 'Z' || text[pos] == 'z')) {
        ++pos;
    } else if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
        const int sign = text[pos] == '-' ? -1 : 1;
        ++pos;
        auto oh = Digits(text, pos, 2);
        if (!oh || !Expect(text, pos, ':')) return std::nullopt;
        auto om = Digits(text, pos, 2);
        if (!om || *oh > 23 || *om > 59) return std::nullopt;
        // The sign covers the minutes as well: "-03:30" gives -210.
        offsetMinutes = sign * (*oh * 60 + *om);
    }
    // Text left over, such as a trailing space, makes the whole input invalid.
    if (pos != text.size()) return std::nullopt;

    const auto local = sys_days(date) + hours(*h) + minutes(*mi) + seconds(*s) + milliseconds(fraction);
    // Local time is ahead of UTC by the offset, so the offset is subtracted: 12:30 at "+02:00" is
    // 10:30 UTC. The milliseconds in the sum make count() a millisecond count.
    return UtcDateTime((local - minutes(offsetMinutes)).time_since_epoch().count());
}

std::string UtcDateTime::ToIso8601() const {
    const sys_time<milliseconds> time{milliseconds(milliseconds_)};
    // floor rounds towards the past, which keeps the time of day non-negative before 1970: -1 ms
    // prints as 1969-12-31T23:59:59.999Z.
    const auto dayStart = floor<days>(time);
    const year_month_day date{dayStart};
    const hh_mm_ss clock{time - dayStart};
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}.{:03}Z", static_cast<int>(date.year()),
                       static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()), clock.hours().count(),
                       clock.minutes().count(), clock.seconds().count(), clock.subseconds().count());
}

void JsonCodec<UtcDateTime>::Read(const nlohmann::json& json, UtcDateTime& out, ReadContext& ctx) {
    const nlohmann::json* value = &json;
    if (json.is_object()) {
        auto it = json.find(std::string(UtcDateTime::kJsonMember));
        // The marker must be the only member, so an object that merely contains it is not taken
        // for a date.
        if (it == json.end() || json.size() != 1) ctx.Fail("expected a date");
        value = &*it;
        if (value->is_number_integer()) {
            // Every integer but an unsigned one beyond the signed range is a moment BSON can hold.
            if (value->is_number_unsigned() && value->get<std::uint64_t>() > INT64_MAX) ctx.Fail("date out of range");
            out = UtcDateTime(value->get<std::int64_t>());
            return;
        }
    }
    // Reached by plain text and by text inside the marker; anything unreadable falls through to
    // Fail, which throws and leaves `out` untouched.
    if (value->is_string()) {
        if (auto parsed = UtcDateTime::ParseIso8601(value->get_ref<const std::string&>())) {
            out = *parsed;
            return;
        }
    }
    ctx.Fail("expected a date");
}

nlohmann::json JsonCodec<UtcDateTime>::Write(const UtcDateTime& value) {
    return nlohmann::json::object({{std::string(UtcDateTime::kJsonMember), value.MillisecondsSinceEpoch()}});
}

}  // namespace gb::engine::serial
