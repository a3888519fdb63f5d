/*
 * Checks which types count as Reflected and how ForEachField walks them: it calls a visitor with a
 * name and a reference per field, base fields first. The visitors test constness at compile time
 * and change or count fields at run time.
 */
#include "engine/serial/Reflect.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <type_traits>
#include <vector>

#include "engine/serial/TestTypes.h"

namespace gb::engine::serial::test {
namespace {

static_assert(Reflected<CarSettings> && Reflected<Derived> && Reflected<Garage>);
static_assert(!Reflected<int> && !Reflected<std::string> && !Reflected<std::vector<Inner>> && !Reflected<Kind>);

TEST(ReflectTest, VisitsBaseFieldsFirstThenDerivedInDeclarationOrder) {
    Derived derived;
    std::vector<std::string> names;
    ForEachField(derived, [&](std::string_view name, auto&) { names.emplace_back(name); });
    EXPECT_THAT(names,
                ::testing::ElementsAre("maxSpeed", "name", "levels", "kind", "inner", "cap", "weights", "extra"));
}

TEST(ReflectTest, FieldsAreReferencesIntoTheMostDerivedObject) {
    Derived derived;
    ForEachField(derived, [](std::string_view name, auto& field) {
        using Field = std::remove_reference_t<decltype(field)>;
        static_assert(!std::is_const_v<Field>);
        // extra is the sole int field and name the sole string, so each assignment hits one field;
        // the int and string inside inner are not reached.
        if constexpr (std::is_same_v<Field, int>) field = 5;
        if constexpr (std::is_same_v<Field, std::string>) field = std::string(name) + "!";
    });
    EXPECT_EQ(derived.extra, 5);
    EXPECT_EQ(derived.name, "name!");
    EXPECT_EQ(derived.inner, Inner{});  // nested fields are visited as one field, not flattened
}

TEST(ReflectTest, ConstObjectGivesConstFields) {
    const CarSettings settings;
    int visited = 0;
    ForEachField(settings, [&](std::string_view, auto& field) {
        static_assert(std::is_const_v<std::remove_reference_t<decltype(field)>>);
        ++visited;
    });
    // CarSettings describes seven fields; adding one there changes this number.
    EXPECT_EQ(visited, 7);
}

}  // namespace
}  // namespace gb::engine::serial::test
