#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/app/Engine.h"
#include "engine/di/SignalBus.h"
#include "engine/scene/World.h"
#include "engine/ui/UiLayout.h"
#include "game/combat/Character.h"
#include "game/combat/Entity.h"
#include "game/combat/Hit.h"
#include "game/signals/LevelCompleting.h"
#include "game/cars/BotView.h"
#include "game/spawning/ICharacterViewsProvider.h"
#include "game/ui/UiTapper.h"
#include "render/GameWindowTest.h"

namespace gb::render::testing {
namespace {

using Pixel = glm::u8vec4;
using engine::render::PixelBuffer;

bool Orange(Pixel p) {
    return p.r > 200 && p.g > 90 && p.g < 190 && p.b < 100;
}
bool Yellow(Pixel p) {
    return p.r > 200 && p.g > 170 && p.b < 120;
}
bool Green(Pixel p) {
    return p.g > p.r + 40 && p.g > p.b + 40;
}
bool White(Pixel p) {
    return p.r > 215 && p.g > 215 && p.b > 215;
}
bool Dark(Pixel p) {
    return p.r < 90 && p.g < 90 && p.b < 110;
}
// Darker than the light arena floor and sky: what a translucent dark panel over them gives.
bool Shaded(Pixel p) {
    return p.r + p.g + p.b < 400;
}

// The whole game drawn by the GPU renderer on phone-shaped windows (Xvfb in CI), its windows
// checked by the screen regions their elements lay out to.
class WindowsRenderTest : public engine::render::testing::GameWindowTest,
                          public ::testing::WithParamInterface<glm::ivec2> {
protected:
    WindowsRenderTest() { windowSize = GetParam(); }

    void SetUp() override {
        GameWindowTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        Step(30);  // the crafting window has faded in
    }

    ui::UiTapper& tapper() { return app().Resolve<ui::UiTapper>(); }
    void Tap(const std::string& path) {
        ASSERT_TRUE(tapper().Tap(path)) << path;
        Step(ui::UiTapper::kHoldFrames + 2);
    }
    PixelBuffer Shot(const std::string& name) {
        return GameWindowTest::Shot(name + "_" + std::to_string(GetParam().x) + "x" + std::to_string(GetParam().y));
    }
    // The share of the pixels of the element at `path` (its screen rectangle) that match.
    float Share(const PixelBuffer& pixels, const std::string& path, const std::function<bool(Pixel)>& match) {
        auto* element = tapper().Find(path);
        EXPECT_NE(element, nullptr) << path;
        if (!element) return 0;
        const auto rect = engine::ui::UiLayout::Resolve(*element).ScreenRect();
        EXPECT_GE(rect.x, -0.5f) << path << " leaves the screen";
        EXPECT_GE(rect.y, -0.5f) << path << " leaves the screen";
        EXPECT_LE(rect.x + rect.width, pixels.width() + 0.5f) << path << " leaves the screen";
        EXPECT_LE(rect.y + rect.height, pixels.height() + 0.5f) << path << " leaves the screen";
        int hits = 0, total = 0;
        for (int y = std::max(0, int(rect.y)); y < std::min(pixels.height(), int(rect.y + rect.height)); ++y)
            for (int x = std::max(0, int(rect.x)); x < std::min(pixels.width(), int(rect.x + rect.width)); ++x, ++total)
                hits += match(pixels.At(x, y)) ? 1 : 0;
        return total ? static_cast<float>(hits) / static_cast<float>(total) : 0;
    }
};

TEST_P(WindowsRenderTest, TheCraftingWindowAtHome) {
    PixelBuffer pixels = Shot("crafting");
    EXPECT_GT(Share(pixels, "CraftingWindow/Start", Orange), 0.6f) << "a big orange start button";
    EXPECT_GT(Share(pixels, "CraftingWindow/Start/Label", White), 0.05f) << "with its label on it";
    EXPECT_GT(Share(pixels, "CraftingWindow/Title", Orange), 0.1f);
    EXPECT_GT(Share(pixels, "CraftingWindow/Level", White), 0.05f) << "the level number";
    EXPECT_GT(Share(pixels, "CraftingWindow/Balance/Count", White), 0.015f) << "the crystals the player has";
}

TEST_P(WindowsRenderTest, TheGameWindowCountsDownOverTheArenaWithTheCarsHealthBars) {
    Tap("CraftingWindow/Start");
    // A car of the battle, hit once so that its bar shows.
    auto& car = engine->world().CreateGameObject("Car");
    car.SetActive(false);
    car.transform().SetPosition({-5, 0.5f, -4});  // clear of the countdown in the middle
    auto& entity = car.AddComponent<combat::Entity>();
    app().Inject(entity);
    car.SetActive(true);
    entity.SetOwner(&entity);
    Step(10);
    combat::Hit hit;
    hit.damage = 20;  // green still, shrunk a fifth
    entity.TakeHit(hit);
    // The moment the first number stands at its full size.
    auto* pop = tapper().Find("GameWindow/Countdown/Pop");
    ASSERT_NE(pop, nullptr);
    for (int i = 0; i < 120 && pop->transform().localScale().x < 0.999f; ++i) Step();
    PixelBuffer pixels = Shot("countdown");

    EXPECT_GT(Share(pixels, "GameWindow/Countdown/Pop/Number", Yellow), 0.04f) << "a big yellow number";
    EXPECT_GT(Share(pixels, "GameWindow/Countdown/Pop/Disc", Shaded), 0.5f) << "on a dark disc";
    EXPECT_GT(Share(pixels, "GameWindow/LevelProgress", White), 0.1f) << "the squares of the levels to come";
    EXPECT_GT(Share(pixels, "GameWindow/Level", Dark), 0.02f) << "the level number";
    auto* bar = tapper().Find("GameWindow/HealthBars/HealthBar");
    ASSERT_NE(bar, nullptr);
    EXPECT_GT(Share(pixels, "GameWindow/HealthBars/HealthBar/Fill", Green), 0.5f) << "the hit car's health";
}

TEST_P(WindowsRenderTest, TheLevelCompletedWindowWithTheLeaderboardAndTheWeaponProgress) {
    Tap("CraftingWindow/Start");
    engine->clock().SetTimeScale(5);  // through the countdown and the end-of-level wait in fewer drawn frames
    Step(60);
    // The bots wrecked one by one: the player has won.
    for (cars::BotView* bot : app().Resolve<spawning::ICharacterViewsProvider>().Bots()) {
        combat::Hit hit;
        hit.damage = bot->Entity().MaxHealth() * 10;
        bot->Entity().TakeHit(hit);
        Step();
    }
    for (int i = 0; i < 300 && !tapper().Find("LevelCompletedWindow/Next"); ++i) Step();
    engine->clock().SetTimeScale(1);
    Step(60);  // faded in, and the weapon bar filled
    PixelBuffer pixels = Shot("completed");

    EXPECT_GT(Share(pixels, "LevelCompletedWindow/Next", Green), 0.6f) << "the next button";
    EXPECT_GT(Share(pixels, "LevelCompletedWindow/Panel/Title", Yellow), 0.08f);
    EXPECT_GT(Share(pixels, "LevelCompletedWindow/Panel/Leaderboard/Place1/Name", Yellow), 0.005f)
        << "the winning player's row in the player's colour";
    EXPECT_GT(Share(pixels, "LevelCompletedWindow/Panel/Leaderboard/Place2/Name", White), 0.008f)
        << "the last bot to die in a bot's colour";
    EXPECT_GT(Share(pixels, "LevelCompletedWindow/Panel/WeaponProgress/Bar/Fill", Green), 0.5f)
        << "the first level fills the bar toward the bat crystal";
    EXPECT_GT(Share(pixels, "LevelCompletedWindow/Panel/WeaponProgress/Name", Yellow), 0.01f);
}

INSTANTIATE_TEST_SUITE_P(Phones, WindowsRenderTest, ::testing::Values(glm::ivec2(540, 960), glm::ivec2(540, 1170)),
                         [](const auto& info) {
                             return std::to_string(info.param.x) + "x" + std::to_string(info.param.y);
                         });

}  // namespace
}  // namespace gb::render::testing
