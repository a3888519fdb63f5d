/*
 * Checks the UI components' own calculations and how they load from a template. The markup, text
 * and image tests need no engine: they set public fields and read back the derived runs, factors,
 * rectangles and arcs. The template test does use the fixture's world, registering the component
 * types before it instantiates a JSON tree and looks up the resulting components by path.
 */
#include <gmock/gmock.h>

#include "engine/scene/Instantiate.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RegisterUiComponents.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiFixture.h"

namespace gb::engine::ui::testing {
namespace {

// Flattens runs into one string so that a whole parse can be compared at once, as in "[bold
// |255,255,255,b]". Colours are rounded back to 0..255, since truncating could turn a channel of
// 128 / 255 into 127. Alpha is left out, so it needs a check of its own.
std::string Describe(const std::vector<RichText::Run>& runs) {
    std::string out;
    for (const auto& run : runs) {
        out += "[" + run.text + "|" + std::to_string(static_cast<int>(std::lround(run.color.r * 255))) + "," +
               std::to_string(static_cast<int>(std::lround(run.color.g * 255))) + "," +
               std::to_string(static_cast<int>(std::lround(run.color.b * 255)));
        // Style marks appear only when set and in a fixed order, b, i, then size, which the
        // expected strings must follow.
        if (run.bold) out += ",b";
        if (run.italic) out += ",i";
        if (run.size) out += ",s" + std::to_string(static_cast<int>(*run.size));
        out += "]";
    }
    return out;
}

TEST(RichTextTest, ColourTagsSplitTextIntoStyledRuns) {
    struct Case {
        const char* markup;
        const char* runs;
    };
    // Tags nest like a stack: in the orange and green case "c" returns to orange once green
    // closes. A closing tag counts only if it matches the innermost open one, so in "crossed" the
    // </i> met inside <b> becomes text styled with both, and the italic lasts to the end. A
    // rejected opening tag opens nothing, which leaves its closing tag as text too. Tags with no
    // text between them produce no run.
    const Case cases[] = {
        {"plain", "[plain|255,255,255]"},
        {"Application paused <color=blue>True</color>", "[Application paused |255,255,255][True|0,0,255]"},
        {"<color=#FF8000>a<color=green>b</color>c</color>d", "[a|255,128,0][b|0,128,0][c|255,128,0][d|255,255,255]"},
        {"<color=\"red\">x</color>", "[x|255,0,0]"},
        {"<b>bold <i>both</i></b> <size=20>small</size>",
         "[bold |255,255,255,b][both|255,255,255,b,i][ |255,255,255][small|255,255,255,s20]"},
        {"<COLOR=Red>caps</COLOR>", "[caps|255,0,0]"},
        // Anything that is not well-formed markup is shown as written.
        {"a < b and c > d", "[a < b and c > d|255,255,255]"},
        {"<color=nocolour>x</color>", "[<color=nocolour>x</color>|255,255,255]"},
        {"<color=#12345>x", "[<color=#12345>x|255,255,255]"},
        {"</color>stray", "[</color>stray|255,255,255]"},
        {"<b>unclosed", "[unclosed|255,255,255,b]"},
        {"<i>crossed<b></i></b>", "[crossed|255,255,255,i][</i>|255,255,255,b,i]"},
        {"<size=-3>x", "[<size=-3>x|255,255,255]"},
        {"", ""},
    };
    // The white passed here is the base colour, which shows up as 255,255,255 wherever no colour
    // tag applies.
    for (const auto& c : cases) EXPECT_EQ(Describe(RichText::Parse(c.markup, glm::vec4(1))), c.runs) << c.markup;
    EXPECT_EQ(RichText::Strip("<color=red>Level</color> <b>3</b>"), "Level 3");
    // With eight digits the last pair is the alpha: 0x80 is 128, about 0.502.
    auto translucent = RichText::ParseColor("#00FF0080");
    ASSERT_TRUE(translucent);
    EXPECT_NEAR(translucent->a, 128 / 255.0f, 1e-6);
}

TEST(TextTest, RunsRespectTheRichTextSwitchAndAlignmentGivesTheBlockPlacement) {
    Text text;
    text.text = "<color=red>hot</color>";
    // Black as the base colour proves that the red found below comes from the tag.
    text.color = {0, 0, 0, 1};
    ASSERT_EQ(text.Runs().size(), 1u);
    EXPECT_EQ(text.Runs()[0].color, glm::vec4(1, 0, 0, 1));
    // Runs follows the current fields, so flipping the switch takes effect on the next call and
    // the tags come back as literal text.
    text.richText = false;
    EXPECT_EQ(text.Runs()[0].text, "<color=red>hot</color>");
    text.alignment = TextAnchor::UpperLeft;
    // The factors run from 0 at the left and bottom to 1 at the right and top, so the upper left
    // is (0, 1).
    EXPECT_EQ(text.AlignmentFactors(), glm::vec2(0, 1));
    text.alignment = TextAnchor::LowerRight;
    EXPECT_EQ(text.AlignmentFactors(), glm::vec2(1, 0));
    text.alignment = TextAnchor::MiddleCenter;
    EXPECT_EQ(text.AlignmentFactors(), glm::vec2(0.5f, 0.5f));
}

TEST(ImageTest, FillsShowTheirShareFromTheirOrigin) {
    Image image;
    const core::Rect rect{-50, -20, 100, 40};
    ExpectRect(image.FilledRect(rect), rect);  // a simple image ignores fillAmount
    image.imageType = ImageType::Filled;
    image.fillAmount = 0.25f;
    ExpectRect(image.FilledRect(rect), {-50, -20, 25, 40});
    // Origin 1 is the far edge: a quarter of 100 is 25, and the part shown starts at 50 - 25 = 25.
    // The origin stays set for the vertical case, where 10 of 40 units hang from the top, starting
    // at 20 - 10 = 10.
    image.fillOrigin = 1;
    ExpectRect(image.FilledRect(rect), {25, -20, 25, 40});
    image.fillMethod = FillMethod::Vertical;
    ExpectRect(image.FilledRect(rect), {-50, 10, 100, 10});
    // The amount is clamped to 0..1 when it is read.
    image.fillAmount = 3;
    EXPECT_FLOAT_EQ(image.EffectiveFill(), 1);
    image.fillAmount = -1;
    EXPECT_FLOAT_EQ(image.EffectiveFill(), 0);

    // Angles start at the positive x axis and grow counter-clockwise, so the bottom is -90, the
    // top 90 and the left 180. The sweep is the fill times 360, negative when clockwise: half a
    // turn is -180 here.
    image.fillMethod = FillMethod::Radial360;
    image.fillAmount = 0.5f;
    image.fillOrigin = 0;  // from the bottom, clockwise
    EXPECT_FLOAT_EQ(image.RadialArc().startDegrees, -90);
    EXPECT_FLOAT_EQ(image.RadialArc().sweepDegrees, -180);
    image.fillOrigin = 2;
    image.fillClockwise = false;
    EXPECT_FLOAT_EQ(image.RadialArc().startDegrees, 90);
    EXPECT_FLOAT_EQ(image.RadialArc().sweepDegrees, 180);
    image.fillOrigin = 9;  // out of range: the last origin
    EXPECT_FLOAT_EQ(image.RadialArc().startDegrees, 180);

    // The radius is capped at half the shorter side, 40 / 2 = 20, so opposite corners cannot
    // overlap.
    image.cornerRadius = 500;
    EXPECT_FLOAT_EQ(image.EffectiveCornerRadius({100, 40}), 20);
}

TEST_F(UiTest, UiTemplatesNameTheComponentsAndTheirFields) {
    RegisterUiComponents();
    // Enums are written by name and vectors as arrays. A reference such as "Sound/Mark#Image" is a
    // path of object names below the template's root, then the component type after the #.
    scene::Template menu{"UI/Test", nlohmann::json::parse(R"({
        "name": "Menu",
        "components": [{"type": "Canvas", "sortingOrder": 3, "scaler": {"matchWidthOrHeight": 1}}],
        "children": [{
            "name": "Play",
            "components": [
                {"type": "RectTransform", "anchorMin": [0.5, 0], "anchorMax": [0.5, 0], "pivot": [0.5, 0],
                 "anchoredPosition": [0, 120], "sizeDelta": [600, 180]},
                {"type": "Image", "color": [0.2, 0.8, 0.2, 1], "shape": "RoundedRectangle", "cornerRadius": 40,
                 "imageType": "Filled", "fillMethod": "Radial360", "fillAmount": 0.5},
                {"type": "Button", "interactable": false},
                {"type": "CanvasGroup", "alpha": 0.5}
            ],
            "children": [{
                "name": "Label",
                "components": [{"type": "Text", "text": "<color=yellow>PLAY</color>", "fontSize": 72,
                                "alignment": "UpperCenter"}]
            }]
        }, {
            "name": "Sound",
            "components": [{"type": "Toggle", "isOn": false, "graphic": "Sound/Mark#Image"}],
            "children": [{"name": "Mark", "components": [{"type": "Image", "sprite": "Ui/Icons/Check"}]}]
        }]
    })")};
    scene::GameObject& root = scene::Instantiate(menu, *host.world().activeScene());
    auto* rootCanvas = root.GetComponent<Canvas>();
    // Stops the test here instead of dereferencing a null canvas below.
    ASSERT_NE(rootCanvas, nullptr);
    EXPECT_EQ(rootCanvas->sortingOrder, 3);
    EXPECT_FLOAT_EQ(rootCanvas->scaler.matchWidthOrHeight, 1);

    auto& play = *root.transform().Find("Play");
    EXPECT_EQ(play.gameObject().GetComponent<RectTransform>()->sizeDelta, glm::vec2(600, 180));
    auto* image = play.gameObject().GetComponent<Image>();
    EXPECT_EQ(image->shape, ImageShape::RoundedRectangle);
    EXPECT_EQ(image->fillMethod, FillMethod::Radial360);
    EXPECT_FALSE(play.gameObject().GetComponent<Button>()->interactable);
    EXPECT_FLOAT_EQ(play.gameObject().GetComponent<CanvasGroup>()->alpha, 0.5f);
    auto* label = root.transform().Find("Play/Label")->gameObject().GetComponent<Text>();
    EXPECT_EQ(label->alignment, TextAnchor::UpperCenter);
    EXPECT_FLOAT_EQ(label->fontSize, 72);

    auto* toggle = root.transform().Find("Sound")->gameObject().GetComponent<Toggle>();
    auto* mark = root.transform().Find("Sound/Mark")->gameObject().GetComponent<Image>();
    // Compares addresses: the reference must lead to the Image created in this tree, although it
    // belongs to a child of the object that holds the Toggle.
    EXPECT_EQ(toggle->graphic.get(), mark);
    EXPECT_FALSE(toggle->isOn());
    // No engine step has run since the tree was created, so loading alone must have applied isOn
    // to the graphic.
    EXPECT_FALSE(mark->enabled()) << "the mark shows the loaded state from the start";
    EXPECT_EQ(mark->sprite, "Ui/Icons/Check");
}

}  // namespace
}  // namespace gb::engine::ui::testing
