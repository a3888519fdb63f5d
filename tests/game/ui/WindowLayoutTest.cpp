/*
 * Opens each window at several screen sizes and measures its labels with the real font, so that
 * text which is cut off, leaves the screen or runs into other text fails the test. The screen size
 * is set before a window is created; Check then lays the text out again, converts the letters to
 * screen pixels and compares them in pairs. Every size runs as a separate test, named after its
 * width and height.
 */
#include <gmock/gmock.h>

#include <array>

#include "engine/render/Font.h"
#include "engine/render/TextLayout.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiLayout.h"
#include "game/ui/CraftingWindow.h"
#include "game/ui/GameSession.h"
#include "game/ui/GameWindow.h"
#include "game/ui/HomeWindow.h"
#include "game/ui/LevelCompletedWindow.h"
#include "game/ui/LevelFailedWindow.h"
#include "game/ui/SettingsWindow.h"

namespace gb::ui::testing {
namespace {

struct Screen {
    int width, height;
};

// Every window laid out on portrait phones of 9:16, 9:19.5 and 3:4: each label's text fits its
// rectangle and the screen, and no two labels' letters overlap.
class WindowLayoutTest : public GameSession, public ::testing::WithParamInterface<Screen> {
protected:
    struct Box {
        std::string label;
        engine::core::Rect rect;  // screen pixels of the letters
    };

    // GoogleTest sets the parameter before it constructs the fixture, so GetParam can be used
    // here. The crafting window that the session has open is closed first, so that Check meets
    // only the window it creates.
    WindowLayoutTest() {
        host.engine->info().screenWidth = GetParam().width;
        host.engine->info().screenHeight = GetParam().height;
        host.engine->info().safeArea = {0, 0, static_cast<float>(GetParam().width),
                                        static_cast<float>(GetParam().height)};
        builder().FindWindow<CraftingWindow>()->Close();
        host.Step();
    }

    template <class W>
    void Check(const std::function<void(W&)>& fill = {}) {
        W& window = builder().CreateWindow<W>();
        if (fill) fill(window);
        // Half a second for opening animations to end, so the positions measured are the resting
        // ones.
        host.Step(30);
        const std::string name = window.gameObject().name();
        auto font = engine::render::Font::Default();
        // Returns from Check alone, not from the test that called it.
        ASSERT_TRUE(font);
        std::vector<Box> boxes;
        for (auto* text : window.gameObject().template GetComponentsInChildren<engine::ui::Text>()) {
            // Hidden labels are skipped, as are those with nothing left once the rich-text tags
            // are removed.
            if (!text->gameObject().activeInHierarchy() || engine::ui::RichText::Strip(text->GetText()).empty())
                continue;
            const auto placement = engine::ui::UiLayout::Resolve(text->gameObject());
            const auto rect = placement.localRect();
            engine::render::TextStyle style{text->fontSize, text->AlignmentFactors(), text->wrap};
            auto layout = engine::render::TextLayout::Layout(*font, text->Runs(), style, {rect.width, rect.height});
            const std::string label = name + ": \"" + text->GetText() + "\" at " + text->gameObject().name();
            // Sizes are compared in the label's own units, with one unit to spare for rounding.
            EXPECT_LE(layout.size.x, rect.width + 1) << label << " is cut off at the sides";
            EXPECT_LE(layout.size.y, rect.height + 1) << label << " is cut off at the top or bottom";
            // Starts as an inside-out box, so the first corner sets both ends. Taking the minimum
            // and maximum of each corner also works if the conversion to the screen flips an axis.
            glm::vec2 lo(1e9f), hi(-1e9f);
            for (const auto& q : layout.quads) {
                for (glm::vec2 corner : std::array<glm::vec2, 2>{q.min, q.max}) {
                    glm::vec2 screen = placement.LocalToScreen(glm::vec2(rect.x, rect.y) + corner);
                    lo = glm::min(lo, screen);
                    hi = glm::max(hi, screen);
                }
            }
            // Without letters the box would still be inside out and would fail the screen checks.
            if (layout.quads.empty()) continue;
            EXPECT_GE(lo.x, -0.5f) << label << " leaves the screen";
            EXPECT_GE(lo.y, -0.5f) << label << " leaves the screen";
            EXPECT_LE(hi.x, GetParam().width + 0.5f) << label << " leaves the screen";
            EXPECT_LE(hi.y, GetParam().height + 0.5f) << label << " leaves the screen";
            boxes.push_back({label, {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y}});
        }
        // Keeps a window whose labels were all skipped from passing with nothing checked.
        EXPECT_FALSE(boxes.empty());
        for (std::size_t a = 0; a < boxes.size(); ++a)
            for (std::size_t b = a + 1; b < boxes.size(); ++b) {
                const auto& p = boxes[a].rect;
                const auto& q = boxes[b].rect;
                // Two boxes are apart if one ends before the other begins on either axis, and
                // touching is allowed: with letters at x 10 to 110 and 110 to 200, 110 <= 110
                // holds.
                const bool apart =
                    p.x + p.width <= q.x || q.x + q.width <= p.x || p.y + p.height <= q.y || q.y + q.height <= p.y;
                EXPECT_TRUE(apart) << boxes[a].label << " overlaps " << boxes[b].label;
            }
        // Closes the window and gives it time to go, so it does not remain in the session.
        window.Close();
        host.Step(30);
    }
};

TEST_P(WindowLayoutTest, CraftingWindow) {
    Check<CraftingWindow>();
}
TEST_P(WindowLayoutTest, GameWindow) {
    Check<GameWindow>();
}
TEST_P(WindowLayoutTest, HomeWindow) {
    Check<HomeWindow>();
}
TEST_P(WindowLayoutTest, LevelCompletedWindow) {
    Check<LevelCompletedWindow>();
}
TEST_P(WindowLayoutTest, LevelFailedWindow) {
    Check<LevelFailedWindow>();
}
TEST_P(WindowLayoutTest, SettingsWindow) {
    Check<SettingsWindow>();
}

INSTANTIATE_TEST_SUITE_P(Phones, WindowLayoutTest,
                         ::testing::Values(Screen{540, 960}, Screen{540, 1170}, Screen{720, 960}),
                         [](const auto& info) {
                             // Test names may not contain punctuation such as a colon, so an "x"
                             // joins the numbers, as in "540x1170".
                             return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

}  // namespace
}  // namespace gb::ui::testing
