/*
 * Tests the debug panel alone, with no engine or container: actions are added to named pages and
 * then run by the text of their name. Invoke says whether the text matched, and the lists filled
 * by the callbacks show what ran and with which value. Buttons need the exact name, while number
 * actions and choices also take a value after it.
 */
#include <gtest/gtest.h>

#include "game/debug/DebugPanel.h"

namespace gb::debug::test {

TEST(DebugPanelTest, PagesKeepTheirOrderAndActionsAreFoundByName) {
    DebugPanel panel;
    std::vector<std::string> ran;
    panel.AddButton("Level", {"Start level", [&] { ran.push_back("start"); }});
    panel.AddActionGroup("Level", {"Choose level", {{"Choose level 1", [&] { ran.push_back("1"); }},
                                                    {"Choose level 2", [&] { ran.push_back("2"); }}}});
    panel.AddButton("Wallet", {"Add coins", [&] { ran.push_back("coins"); }});
    // Asking for a page makes it if needed, so a faulty lookup would show here as a third page.
    panel.GetPage("Level");  // an existing page is found, not made again

    ASSERT_EQ(panel.pages().size(), 2u);
    EXPECT_EQ(panel.pages()[0].name, "Level");
    // A group adds the names of its actions but not its own title, and the order is that of
    // adding.
    EXPECT_EQ(panel.ActionNames(), (std::vector<std::string>{"Start level", "Choose level 1", "Choose level 2", "Add coins"}));
    EXPECT_TRUE(panel.Invoke("Choose level 2"));
    EXPECT_TRUE(panel.Invoke("Add coins"));
    EXPECT_FALSE(panel.Invoke("Choose level 3"));
    EXPECT_EQ(ran, (std::vector<std::string>{"2", "coins"}));
}

TEST(DebugPanelTest, NumberActionsTakeTheWholeNumberAfterTheirName) {
    DebugPanel panel;
    std::vector<int> chosen;
    panel.AddNumberAction("Level", {"Choose level", [&](int n) { chosen.push_back(n); }});

    struct Case {
        const char* name;
        bool found;
    };
    // The number must be a whole int that fills the rest of the text after one space. Negative
    // numbers pass; a missing number, trailing text, a longer name and a value beyond the range of
    // int are all not found.
    for (const Case& c : {Case{"Choose level 12", true}, Case{"Choose level -3", true}, Case{"Choose level", false},
                          Case{"Choose level ", false}, Case{"Choose level 1x", false}, Case{"Choose level 1 2", false},
                          Case{"Choose levels 4", false}, Case{"Choose level 99999999999", false}})
        EXPECT_EQ(panel.Invoke(c.name), c.found) << c.name;
    EXPECT_EQ(chosen, (std::vector<int>{12, -3}));
    // The listed name ends in N, which stands for the number to be given.
    EXPECT_EQ(panel.ActionNames(), (std::vector<std::string>{"Choose level N"}));
}

// Whatever follows a choice's name reaches its owner, offered or not, so the owner can refuse a
// value saying why instead of the run failing on an unknown action.
TEST(DebugPanelTest, ChoicesHandTheirValueToTheirOwner) {
    DebugPanel panel;
    std::vector<std::string> chosen;
    // The value arrives as a string_view, so the callback copies it into a string instead of
    // keeping the view.
    panel.AddChoice(
        "Quality",
        {"Shadows", {"on", "off"}, [] { return "on"; }, [&](std::string_view value) { chosen.emplace_back(value); }});

    struct Case {
        const char* name;
        bool found;
    };
    // "maybe" is not offered but still counts as found, as judging it is left to the owner. A
    // missing value or a missing space is not a match.
    for (const Case& c : {Case{"Shadows off", true}, Case{"Shadows maybe", true}, Case{"Shadows", false},
                          Case{"Shadows ", false}, Case{"Shadowsoff", false}})
        EXPECT_EQ(panel.Invoke(c.name), c.found) << c.name;
    EXPECT_EQ(chosen, (std::vector<std::string>{"off", "maybe"}));
    EXPECT_TRUE(panel.Has("Shadows on"));
    EXPECT_EQ(panel.ActionNames(), (std::vector<std::string>{"Shadows on|off"}));
}

TEST(DebugPanelTest, TogglesReadAndWriteThroughTheirOwner) {
    DebugPanel panel;
    bool on = false;
    // The toggle keeps no state of its own: it reads and writes `on` through the two callbacks, so
    // the panel can't fall out of step with its owner.
    panel.AddToggle("System", {"Flag", [&] { return on; }, [&](bool v) { on = v; }});
    auto& toggle = panel.GetPage("System").toggles.front();
    toggle.set(true);
    EXPECT_TRUE(toggle.get());
}

}  // namespace gb::debug::test
