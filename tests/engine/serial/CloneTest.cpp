/*
 * Checks that Clone copies the fields a type lists in Reflect and leaves the rest at their member
 * defaults. Vehicle holds Part in a vector, a map, an optional and a nested vector, so the rule is
 * tried inside containers too. The second test sends a type with a base and a nested struct
 * through Clone and compares the whole value.
 */
#include "engine/serial/Clone.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/serial/TestTypes.h"

namespace gb::engine::serial::test {
namespace {

// Described data plus runtime state that a clone must not share.
struct Part {
    std::string name;
    int cachedHandle = -1;

    template <class V>
    static void Reflect(V& v) {
        // cachedHandle is left out here, so it has to come back as -1 in a clone.
        v("name", &Part::name);
    }
};

struct Vehicle {
    int hp = 100;
    std::vector<Part> parts;
    std::map<std::string, Part> spares;
    std::optional<Part> trailer;
    std::vector<std::vector<Part>> stacks;
    std::unique_ptr<int> cache;
    int runtimeId = 0;

    template <class V>
    static void Reflect(V& v) {
        v("hp", &Vehicle::hp);
        v("parts", &Vehicle::parts);
        v("spares", &Vehicle::spares);
        v("trailer", &Vehicle::trailer);
        v("stacks", &Vehicle::stacks);
    }
};

TEST(CloneTest, CopiesDescribedFieldsAndStartsRuntimeStateAfresh) {
    Vehicle original;
    original.hp = 40;
    original.parts = {{"wheel", 11}, {"door", 12}};
    original.spares = {{"left", {"mirror", 13}}};
    original.trailer = Part{"cart", 14};
    original.stacks = {{{"bolt", 15}}};
    original.cache = std::make_unique<int>(1);
    original.runtimeId = 99;

    // The unique_ptr member makes Vehicle non-copyable, so Clone cannot start from a copy of the
    // original.
    Vehicle clone = Clone(original);

    EXPECT_EQ(clone.hp, 40);
    ASSERT_EQ(clone.parts.size(), 2u);
    EXPECT_EQ(clone.parts[0].name, "wheel");
    EXPECT_EQ(clone.parts[1].name, "door");
    EXPECT_EQ(clone.spares.at("left").name, "mirror");
    ASSERT_TRUE(clone.trailer);
    EXPECT_EQ(clone.trailer->name, "cart");
    EXPECT_EQ(clone.stacks.at(0).at(0).name, "bolt");

    EXPECT_EQ(clone.cache, nullptr);
    EXPECT_EQ(clone.runtimeId, 0);
    // The originals hold 11 to 15 here; a Part copied whole would carry its handle over.
    for (const Part* part :
         {&clone.parts[0], &clone.parts[1], &clone.spares.at("left"), &*clone.trailer, &clone.stacks[0][0]}) {
        EXPECT_EQ(part->cachedHandle, -1) << part->name;
    }
}

TEST(CloneTest, ClonesNestedAndDerivedReflectedValues) {
    Derived original;
    original.maxSpeed = 3.f;
    original.inner = {4, "four"};
    original.weights = {{"w", 2.f}};
    original.extra = 5;
    EXPECT_EQ(Clone(original), original);
}

}  // namespace
}  // namespace gb::engine::serial::test
