/*
 * Looks members up in JSON objects by name and checks which one wins when several differ in case,
 * and that a missing name or a non-object gives a null pointer.
 */
#include "engine/serial/FindMember.h"

#include <gtest/gtest.h>

namespace gb::engine::serial {
namespace {

using nlohmann::json;

TEST(FindMemberTest, FindsMembersWithoutRegardToCase) {
    const json object = {{"Alpha", 1}, {"beta", 2}, {"GAMMA", 3}, {"gamma", 4}, {"Gamma", 5}};
    struct Case {
        const char* name;
        int expected;  // 0: no member
    };
    // json keeps object keys sorted by byte, so GAMMA comes before Gamma and gamma, and gAmMa
    // finds 3.
    const Case cases[] = {
        {"alpha", 1}, {"ALPHA", 1}, {"Beta", 2}, {"Gamma", 5},  // exact spelling first
        {"gAmMa", 3},                                           // else the first in key order
        {"delta", 0}, {"alph", 0},  {"", 0},
    };
    for (const Case& c : cases) {
        const json* member = FindMember(object, c.name);
        if (c.expected == 0) {
            EXPECT_EQ(member, nullptr) << c.name;
        } else {
            // ASSERT stops the test before a null pointer is dereferenced below.
            ASSERT_NE(member, nullptr) << c.name;
            EXPECT_EQ(*member, c.expected) << c.name;
        }
    }
}

TEST(FindMemberTest, NonObjectsHaveNoMembers) {
    for (const json& value : {json::array({"a"}), json("a"), json(nullptr), json(1)}) {
        EXPECT_EQ(FindMember(value, "a"), nullptr) << value.dump();
    }
}

}  // namespace
}  // namespace gb::engine::serial
