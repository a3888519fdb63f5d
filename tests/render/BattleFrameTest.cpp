#include <string>

#include "engine/di/SceneContext.h"
#include "engine/di/SignalBus.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiLayout.h"
#include "game/Gearbrawl.h"
#include "game/cars/CharacterNameLabel.h"
#include "game/cars/CharacterView.h"
#include "game/flow/GameStartedAwaiter.h"
#include "game/signals/SwitchingToGame.h"
#include "game/spawning/CharacterViewsProvider.h"
#include "game/ui/CountDownView.h"
#include "render/GlFixture.h"

namespace gb::engine::render::testing {
namespace {

using BattleFrameTest = GlTest;

bool Inside(glm::vec2 point, glm::ivec2 screen, float margin) {
    return point.x >= margin && point.y >= margin && point.x <= screen.x - margin && point.y <= screen.y - margin;
}

// The first level's battle as its fight begins, drawn on a portrait screen: every car
// and the name over it are in the picture, and each name is really drawn there.
TEST_F(BattleFrameTest, EveryCarAndItsNameLabelAreInThePicture) {
    Gearbrawl::Boot(*engine);
    auto* app = static_cast<di::Container*>(nullptr);
    for (int i = 0; i < 300; ++i) {
        Step();
        app = di::Containers::Of(world()).application();
        auto* started = app ? app->TryResolve<flow::GameStartedAwaiter>() : nullptr;
        if (started && started->gameStarted()) break;
    }
    ASSERT_NE(app, nullptr);
    app->Resolve<di::SignalBus>().Fire(flow::SwitchingToGame{});
    // The fight begins once the countdown's "GO" has shrunk away: before, its disc shades the
    // names; later, the health bars shown on hits lie over them.
    Step();
    auto* countdown = world().FindObjectOfType<gb::ui::CountDownView>();
    ASSERT_NE(countdown, nullptr);
    for (int i = 0; i < 600 && countdown->label->GetText() != countdown->steps.back(); ++i) Step();
    for (int i = 0; i < 300 && countdown->go->transform().localScale().x > 0.001f; ++i) Step();
    const PixelBuffer frame = Frame();

    const auto cars = app->Resolve<spawning::CharacterViewsProvider>().Characters();
    ASSERT_EQ(cars.size(), 4u);
    Camera* camera = Camera::Main(world());
    ASSERT_NE(camera, nullptr);
    for (cars::CharacterView* car : cars) {
        SCOPED_TRACE(car->gameObject().name());
        const glm::vec3 at = camera->WorldToScreenPoint(car->transform().position());
        EXPECT_GT(at.z, 0) << "the car is behind the camera";
        EXPECT_TRUE(Inside(at, screen(), 20)) << "the car is at " << at.x << ", " << at.y;

        auto* label = car->gameObject().GetComponentInChildren<cars::CharacterNameLabel>();
        ASSERT_NE(label, nullptr);
        ui::Text& text = *label->nameText;
        EXPECT_FALSE(text.text.empty());
        auto* canvas = ui::UiLayout::RootCanvas(text.gameObject());
        ASSERT_NE(canvas, nullptr);
        const glm::vec2 centre =
            text.gameObject().GetComponent<ui::RectTransform>()->anchoredPosition * canvas->ScaleFactor();
        EXPECT_TRUE(Inside(centre, screen(), 20)) << "the label is at " << centre.x << ", " << centre.y;
        // The name is white: some of its pixels must be near its centre.
        int white = 0;
        for (int y = static_cast<int>(centre.y) - 10; y <= static_cast<int>(centre.y) + 10; ++y)
            for (int x = static_cast<int>(centre.x) - 60; x <= static_cast<int>(centre.x) + 60; ++x) {
                if (x < 0 || y < 0 || x >= frame.width() || y >= frame.height()) continue;
                const auto pixel = frame.At(x, y);
                if (pixel.r > 235 && pixel.g > 235 && pixel.b > 235) ++white;
            }
        EXPECT_GT(white, 10) << "no name drawn at the label";
    }
}

}  // namespace
}  // namespace gb::engine::render::testing
