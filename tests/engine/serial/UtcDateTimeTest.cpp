/*
 * Pins how UtcDateTime maps between ISO 8601 text, milliseconds since the Unix epoch and JSON.
 * Parsing reports bad text as an empty optional, while reading a moment from JSON throws
 * FormatError. The written text is fed back through the parser, so writer and reader must agree to
 * the millisecond.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/core/Error.h"
#include "engine/serial/Json.h"
#include "engine/serial/UtcDateTime.h"

namespace gb::engine::serial::test {
namespace {

using nlohmann::json;

TEST(UtcDateTimeTest, ParsesIso8601Texts) {
    struct Case {
        const char* text;
        std::optional<std::int64_t> milliseconds;
    };
    // A zone offset is subtracted to reach UTC: 14:30 at +02:00 and 10:00 at -02:30 are both
    // 12:30Z. Extra fraction digits are cut, not rounded, so .1239999 stays 123.
    const Case cases[] = {
        {"1970-01-01T00:00:00Z", 0},
        {"2024-05-01T12:30:00Z", 1714566600000},
        {"2024-05-01T12:30:00.123Z", 1714566600123},
        {"2024-05-01T12:30:00.1239999Z", 1714566600123},  // kept to the millisecond
        {"2024-05-01T12:30:00.5", 1714566600500},         // no zone: UTC
        {"2024-05-01T14:30:00+02:00", 1714566600000},
        {"2024-05-01T10:00:00-02:30", 1714566600000},
        {"2024-05-01 12:30:00Z", 1714566600000},
        {"2024-02-29T00:00:00Z", 1709164800000},
        {"1969-12-31T23:59:59.999Z", -1},
        {"2023-02-29T00:00:00Z", std::nullopt},  // not a leap year
        {"2024-13-01T00:00:00Z", std::nullopt},
        {"2024-05-01T24:00:00Z", std::nullopt},
        {"2024-05-01T12:30:00.Z", std::nullopt},
        {"2024-05-01T12:30:00Zjunk", std::nullopt},
        {"2024-05-01", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& c : cases) {
        auto parsed = UtcDateTime::ParseIso8601(c.text);
        // Must be an ASSERT: it returns before an empty expected value could be dereferenced
        // below.
        ASSERT_EQ(parsed.has_value(), c.milliseconds.has_value()) << c.text;
        if (parsed) {
            EXPECT_EQ(parsed->MillisecondsSinceEpoch(), *c.milliseconds) << c.text;
        }
    }
}

TEST(UtcDateTimeTest, WritesIso8601ThatReadsBack) {
    // The samples include a moment before the epoch and 9999-12-31T23:59:59.999Z, the last one
    // with a four-digit year.
    for (std::int64_t ms : {0LL, 1714566600123LL, -1LL, 253402300799999LL}) {
        const UtcDateTime moment(ms);
        EXPECT_EQ(UtcDateTime::ParseIso8601(moment.ToIso8601()), moment) << moment.ToIso8601();
    }
    EXPECT_EQ(UtcDateTime(1714566600123).ToIso8601(), "2024-05-01T12:30:00.123Z");
}

TEST(UtcDateTimeTest, JsonHoldsTheExtendedDateFormAndReadsTheTextForms) {
    const UtcDateTime moment(1714566600123);
    EXPECT_EQ(ToJson(moment), json({{"$date", 1714566600123}}));
    for (const json& form : {json{{"$date", 1714566600123}}, json{{"$date", "2024-05-01T12:30:00.123Z"}},
                             json("2024-05-01T12:30:00.123Z")}) {
        EXPECT_EQ(FromJson<UtcDateTime>(form), moment) << form.dump();
    }
    // The last value is above the signed 64-bit range; a plain cast would turn it into -1, a valid
    // moment.
    for (const json& bad : {json(5), json("yesterday"), json{{"$date", true}}, json{{"date", 1}},
                            json{{"$date", 1}, {"extra", 2}}, json{{"$date", 18446744073709551615ULL}}}) {
        UtcDateTime out;
        EXPECT_THROW(FromJson(bad, out), FormatError) << bad.dump();
    }
}

TEST(UtcDateTimeTest, DifferencesAreDurations) {
    // 61000 - 1000 is 60000 milliseconds, one minute.
    const UtcDateTime earlier(1000), later(61000);
    EXPECT_EQ(later - earlier, std::chrono::minutes(1));
    EXPECT_EQ(earlier + std::chrono::seconds(60), later);
    EXPECT_LT(earlier, later);
}

}  // namespace
}  // namespace gb::engine::serial::test
