/*
 * Checks the arithmetic of a hit's damage after its debuff, and the set operations and names of
 * damage types. The damage cases run through one parameterised test that fills a Hit and compares
 * RealDamage with the expected whole number.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <ostream>

#include "engine/core/EnumNames.h"
#include "game/combat/DamageType.h"
#include "game/combat/Hit.h"

namespace gb::combat {
namespace {

struct RealDamageCase {
    std::int32_t damage;
    float debuf;
    std::int32_t expected;
};

// GoogleTest finds this by argument-dependent lookup and uses it to describe a failing case, so it
// has to stay in the namespace of the struct.
void PrintTo(const RealDamageCase& c, std::ostream* os) {
    *os << c.damage << " with debuff " << c.debuf;
}

class RealDamageTest : public ::testing::TestWithParam<RealDamageCase> {};

TEST_P(RealDamageTest, RemovesTheDebuffAndRoundsHalvesToEven) {
    Hit hit;
    hit.damage = GetParam().damage;
    hit.damageDebuf01 = GetParam().debuf;
    EXPECT_EQ(hit.RealDamage(), GetParam().expected);
}

// Halves go to the even neighbour: 2.5 gives 2, 3.5 gives 4 and -3.5 gives -4. Float precision
// matters as well: 5 * 0.9f rounds to exactly 4.5 and leaves 0.5, whereas computing 1 - 0.9f first
// leaves slightly more than 0.1 and would end in 1. NaN counts as no debuff. The nearest float to
// INT32_MAX is one past the int32 range, so the last case guards the conversion back.
INSTANTIATE_TEST_SUITE_P(Hits, RealDamageTest,
                         ::testing::Values(RealDamageCase{10, 0.8f, 2},
                                           RealDamageCase{5, 0.9f, 0},  // 0.5 goes to the even 0
                                           RealDamageCase{5, 0.5f, 2}, RealDamageCase{7, 0.5f, 4},
                                           RealDamageCase{3, 0.5f, 2}, RealDamageCase{5, 0.3f, 4},
                                           RealDamageCase{10, 0.25f, 8}, RealDamageCase{10, 0, 10},
                                           RealDamageCase{10, 1, 0}, RealDamageCase{-7, 0.5f, -4},
                                           // Out of range: a debuff neither heals nor multiplies.
                                           RealDamageCase{10, 1.5f, 0}, RealDamageCase{10, -0.5f, 10},
                                           RealDamageCase{10, std::numeric_limits<float>::quiet_NaN(), 10},
                                           RealDamageCase{INT32_MAX, 0, INT32_MAX}));

TEST(DamageTypeTest, SetsShareKindsBitByBit) {
    const DamageType lightningExplosion = DamageType::Lightning | DamageType::Explosion;
    EXPECT_TRUE(HasAny(lightningExplosion, DamageType::Explosion));
    // One common kind is enough; the two sets share only Lightning.
    EXPECT_TRUE(HasAny(lightningExplosion, DamageType::Lightning | DamageType::Web));
    EXPECT_FALSE(HasAny(lightningExplosion, DamageType::Web | DamageType::Normal));
    EXPECT_FALSE(HasAny(DamageType::None, DamageType::Explosion));
    EXPECT_EQ(EnumToString(DamageType::SlowDown), "SlowDown");
    // Parsing a name ignores case, while EnumToString gives the declared spelling.
    EXPECT_EQ(EnumFromString<DamageType>("lightning"), DamageType::Lightning);
}

}  // namespace
}  // namespace gb::combat
