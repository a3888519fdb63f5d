#include <algorithm>

#include "engine/render/Camera.h"
#include "engine/render/Font.h"
#include "engine/render/Light.h"
#include "engine/render/Lighting.h"
#include "engine/render/TextLayout.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "render/GlFixture.h"

namespace gb::engine::render::testing {
namespace {

const glm::vec3 kBackdrop{0.1f, 0.1f, 0.15f};

// A frame of a known scene: three lit primitives in front of a camera, and a canvas with a
// label, an image filled halfway, an image in a half-transparent canvas group and two
// shaped images. Each check reads the colours the frame must have where those things are.
class KnownSceneTest : public GlTest {
protected:
    void SetUp() override {
        GlTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        camera = &Object("Camera", {0, 0, -10}).AddComponent<Camera>();
        camera->backgroundColor = glm::vec4(kBackdrop, 1);
        Object("Sun").AddComponent<Light>().color = glm::vec4(1);  // shines along +Z, at the faces we see
        Object("Environment").AddComponent<Lighting>().ambientColor = {0.2f, 0.2f, 0.2f, 1};
        box = &Mesh("Box", "Models/Box", {-2.2f, 2.5f, 0}, {1, 0, 0, 1});
        box->transform().SetLocalScale(glm::vec3(1.4f));
        Mesh("Sphere", "Models/Sphere", {0, 2.5f, 0}, {0, 1, 0, 1}).transform().SetLocalScale(glm::vec3(1.4f));
        Mesh("Cylinder", "Models/Cylinder", {2.2f, 2.5f, 0}, {0, 0, 1, 1}).transform().SetLocalScale(glm::vec3(1.4f));

        canvas = &Object("Canvas").AddComponent<ui::Canvas>();
        label = &Element("Label", {600, 120}, {0, -250}).AddComponent<ui::Text>();
        label->text = "HELLO";
        label->fontSize = 100;
        fill = &Element("Fill", {400, 100}, {0, -500}).AddComponent<ui::Image>();
        fill->color = {1, 0, 0, 1};
        fill->imageType = ui::ImageType::Filled;
        fill->fillMethod = ui::FillMethod::Horizontal;
        fill->fillAmount = 0.5f;
        auto& group = Element("Group", {200, 100}, {0, -780});
        group.AddComponent<ui::CanvasGroup>().alpha = 0.5f;
        Element("White", {200, 100}, {0, 0}, &group).AddComponent<ui::Image>();
        auto& circle = Element("Circle", {200, 200}, {-350, -780}).AddComponent<ui::Image>();
        circle.shape = ui::ImageShape::Circle;
        pie = &Element("Pie", {200, 200}, {350, -780}).AddComponent<ui::Image>();
        pie->imageType = ui::ImageType::Filled;
        pie->fillMethod = ui::FillMethod::Radial360;
        pie->fillOrigin = 2;  // from the top
        pie->fillAmount = 0.25f;
        pie->fillClockwise = true;
    }

    scene::GameObject& Element(const std::string& name, glm::vec2 size, glm::vec2 at,
                               scene::GameObject* parent = nullptr) {
        auto& object = world().CreateGameObject(name);
        object.transform().SetParent(&(parent ? *parent : canvas->gameObject()).transform(), false);
        auto& rect = object.AddComponent<ui::RectTransform>();
        rect.sizeDelta = size;
        rect.anchoredPosition = at;
        return object;
    }
    // Screen pixel of a canvas point (canvas units from the centre; half a pixel each here).
    glm::ivec2 CanvasPixel(glm::vec2 at) const { return glm::ivec2(glm::vec2(kWidth, kHeight) / 2.f + at * 0.5f); }
    glm::ivec2 WorldPixel(glm::vec3 at) const { return glm::ivec2(glm::vec2(camera->WorldToScreenPoint(at))); }

    Camera* camera = nullptr;
    MeshRenderer* box = nullptr;
    ui::Canvas* canvas = nullptr;
    ui::Text* label = nullptr;
    ui::Image* fill = nullptr;
    ui::Image* pie = nullptr;
};

TEST_F(KnownSceneTest, MeshesShowTheirLitColoursOverTheBackdrop) {
    PixelBuffer frame = Frame();
    ASSERT_EQ(frame.width(), kWidth);
    ASSERT_EQ(frame.height(), kHeight);
    EXPECT_TRUE(Near(frame.At(5, kHeight - 5), kBackdrop, 1)) << "the camera's clear colour";
    EXPECT_TRUE(Near(frame.At(270, 900), kBackdrop, 1));
    // Faces toward the camera get the sun and the ambient light: full colour.
    EXPECT_TRUE(Near(frame.At(WorldPixel({-2.2f, 2.5f, 0}).x, WorldPixel({-2.2f, 2.5f, 0}).y), {1, 0, 0}));
    glm::ivec2 sphere = WorldPixel({0, 2.5f, 0});
    glm::u8vec4 green = frame.At(sphere.x, sphere.y);
    EXPECT_GT(green.g, 200);
    EXPECT_LT(green.r + green.b, 20);
    // The cylinder stands upright: its front is lit, its round side turns from the light.
    glm::ivec2 cylinder = WorldPixel({2.2f, 2.5f, 0});
    glm::u8vec4 blue = frame.At(cylinder.x, cylinder.y);
    EXPECT_GT(blue.b, 200);
    EXPECT_LT(blue.r + blue.g, 20);
    glm::u8vec4 rim = frame.At(WorldPixel({2.2f + 0.66f, 2.5f, 0}).x, cylinder.y);
    EXPECT_LT(rim.b, blue.b) << "the side turned away is darker";
    EXPECT_GT(rim.b, 40) << "but still has ambient light";
    // Between the meshes there is only the backdrop.
    EXPECT_TRUE(Near(frame.At((WorldPixel({-1.1f, 2.5f, 0}).x), sphere.y), kBackdrop, 1));
    EXPECT_EQ(device->stats().meshes, 3);
}

TEST_F(KnownSceneTest, AFilledImageShowsItsShareAndACanvasGroupFades) {
    PixelBuffer frame = Frame();
    glm::ivec2 left = CanvasPixel({-100, -500}), right = CanvasPixel({100, -500});
    EXPECT_TRUE(Near(frame.At(left.x, left.y), {1, 0, 0}, 1)) << "the filled half";
    EXPECT_TRUE(Near(frame.At(right.x, right.y), kBackdrop, 1)) << "the empty half";
    glm::ivec2 edge = CanvasPixel({-4, -500});
    EXPECT_TRUE(Near(frame.At(edge.x, edge.y), {1, 0, 0}, 1)) << "filled up to the middle";
    edge = CanvasPixel({4, -500});
    EXPECT_TRUE(Near(frame.At(edge.x, edge.y), kBackdrop, 1));

    glm::ivec2 faded = CanvasPixel({0, -780});
    EXPECT_TRUE(Near(frame.At(faded.x, faded.y), kBackdrop * 0.5f + glm::vec3(0.5f), 3))
        << "white at half opacity over the backdrop";

    fill->fillAmount = 1;
    frame = Frame();
    EXPECT_TRUE(Near(frame.At(right.x, right.y), {1, 0, 0}, 1));
}

// A sprite named by data that is not there: the image keeps its place and colour, drawn as its
// plain shape, and the log says so once, not every frame.
TEST_F(KnownSceneTest, AMissingSpriteIsDrawnAsThePlainShapeAndReportedOnce) {
    fill->sprite = "Ui/Icons/DoesNotExist";
    fill->fillAmount = 1;
    Frame();
    PixelBuffer frame = Frame();

    glm::ivec2 inside = CanvasPixel({100, -500});
    EXPECT_TRUE(Near(frame.At(inside.x, inside.y), {1, 0, 0}, 1));
    EXPECT_EQ(log.Texts(core::LogLevel::Error),
              std::vector<std::string>{"Sprite Ui/Icons/DoesNotExist wasn't found or is not an image"});
}

TEST_F(KnownSceneTest, ShapesAndRadialFillsCutTheirRectangles) {
    PixelBuffer frame = Frame();
    glm::ivec2 circle = CanvasPixel({-350, -780});
    EXPECT_TRUE(Near(frame.At(circle.x, circle.y), {1, 1, 1}, 1));
    glm::ivec2 corner = CanvasPixel({-350 - 90, -780 + 90});
    EXPECT_TRUE(Near(frame.At(corner.x, corner.y), kBackdrop, 1)) << "outside the circle, inside its rectangle";

    glm::ivec2 c = CanvasPixel({350, -780});
    auto at = [&](int dx, int dy) { return frame.At(c.x + dx, c.y + dy); };
    EXPECT_TRUE(Near(at(20, 20), {1, 1, 1}, 1)) << "a quarter clockwise from the top: the upper right";
    EXPECT_TRUE(Near(at(-20, 20), kBackdrop, 1));
    EXPECT_TRUE(Near(at(20, -20), kBackdrop, 1));
    EXPECT_TRUE(Near(at(-20, -20), kBackdrop, 1));

    pie->fillClockwise = false;
    frame = Frame();
    EXPECT_TRUE(Near(at(-20, 20), {1, 1, 1}, 1)) << "counter-clockwise: the upper left";
    EXPECT_TRUE(Near(at(20, 20), kBackdrop, 1));
}

TEST_F(KnownSceneTest, TheLabelIsDrawnWhereItsLayoutPutsIt) {
    PixelBuffer frame = Frame();
    // Where the glyphs should be: the layout of the label in its rectangle, in pixels.
    auto font = Font::Default();
    ASSERT_NE(font, nullptr);
    auto layout =
        TextLayout::Layout(*font, label->Runs(), {label->fontSize, label->AlignmentFactors(), true}, {600, 120});
    ASSERT_EQ(layout.quads.size(), 5u);
    glm::vec2 origin = glm::vec2(CanvasPixel({-300, -250 - 60}));
    glm::vec2 lo(1e9f), hi(-1e9f);
    for (const auto& q : layout.quads) {
        lo = glm::min(lo, origin + q.min * 0.5f);
        hi = glm::max(hi, origin + q.max * 0.5f);
    }
    // The glyph boxes carry the distance field's padding; the ink sits inside it.
    float padding = Font::kPadding * label->fontSize / font->lineHeight() * 0.5f;

    glm::ivec2 inkLo(kWidth, kHeight), inkHi(-1, -1);
    int lit = 0;
    for (int y = 0; y < kHeight / 2; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            glm::u8vec4 p = frame.At(x, y);
            if (p.r < 200 || p.g < 200 || p.b < 200) continue;
            bool inLabelBand = y > CanvasPixel({0, -250 - 60}).y && y < CanvasPixel({0, -250 + 60}).y;
            if (!inLabelBand) continue;
            ++lit;
            inkLo = glm::min(inkLo, {x, y});
            inkHi = glm::max(inkHi, {x, y});
        }
    }
    ASSERT_GT(lit, 500) << "white text is on the screen";
    EXPECT_NEAR(inkLo.x, lo.x + padding, 4);
    EXPECT_NEAR(inkHi.x, hi.x - padding, 4);
    EXPECT_NEAR(inkLo.y, lo.y + padding, 4);
    EXPECT_NEAR(inkHi.y, hi.y - padding, 4);

    // Across the lower part of the capitals: H has two stems, E and each L one, O two sides.
    int row = inkLo.y + (inkHi.y - inkLo.y) / 4;
    int strokes = 0;
    bool inside = false;
    for (int x = inkLo.x - 2; x <= inkHi.x + 2; ++x) {
        bool white = frame.At(x, row).r > 128;
        if (white && !inside) ++strokes;
        inside = white;
    }
    EXPECT_EQ(strokes, 7) << "the strokes of H, E, L, L, O";

    label->color = {1, 1, 1, 0};
    frame = Frame();
    int stillLit = 0;
    for (int x = inkLo.x; x <= inkHi.x; ++x) stillLit += frame.At(x, row).r > 128;
    EXPECT_EQ(stillLit, 0) << "a transparent label draws nothing";
}

}  // namespace
}  // namespace gb::engine::render::testing
