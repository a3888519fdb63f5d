#include <gtest/gtest.h>

#include <string>

#include "game/wallet/Amount.h"

namespace gb::wallet::test {
namespace {

TEST(AmountTest, ShowsTheShortDisplayForm) {
    struct Case {
        double value;
        const char* shown;
    };
    const Case cases[] = {
        {0, "0"},           {999.5, "999"},                           // truncated below a thousand
        {999.9, "999"},     {-5.7, "-5"},        {-20000, "-20000"},  // negative amounts never take the short form
        {1000, "1.00k"},    {1500, "1.50k"},     {1125, "1.12k"},     // two decimals, halves to even
        {1375, "1.38k"},    {999999, "1.00M"},                        // rounds up a unit rather than showing 1000.00k
        {1234567, "1.23M"}, {2.5e9, "2.50B"},    {1e45, "1.00Gg"},
        {1e48, "Infinity"}, {1e300, "Infinity"}, {-1e300, "-2147483648"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Amount(c.value).ToString(), c.shown) << c.value;
    }
}

TEST(AmountTest, ComparesAndAddsAsItsNumber) {
    EXPECT_EQ(Amount(2) + Amount(0.5), Amount(2.5));
    EXPECT_EQ(Amount(2) - Amount(3), Amount(-1));
    EXPECT_TRUE(Amount(3) > Amount(2.5));
    EXPECT_TRUE(Amount(3) <= Amount(3));
    EXPECT_TRUE(Amount(3) >= 3);
    EXPECT_EQ(static_cast<double>(Amount(7)), 7.0);
}

}  // namespace
}  // namespace gb::wallet::test
