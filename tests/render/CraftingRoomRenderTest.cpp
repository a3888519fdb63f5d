// The crafting room drawn by the GPU renderer at home, under the crafting window: owned crystals
// show their animal, the others are locked; and the room in the middle of crafting.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "engine/app/Engine.h"
#include "engine/app/SdlPlatform.h"
#include "engine/camera/CameraBrain.h"
#include "engine/core/Log.h"
#include "engine/di/Containers.h"
#include "engine/di/SceneContext.h"
#include "engine/di/SignalBus.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Models.h"
#include "engine/render/RenderDevice.h"
#include "engine/ui/UiLayout.h"
#include "game/Gearbrawl.h"
#include "game/arenabounds/RoundBounds.h"
#include "game/cameras/GameCamerasController.h"
#include "game/cars/BotView.h"
#include "game/cars/PlayerView.h"
#include "game/crafting/ILastCrystalProvider.h"
#include "game/craftingroom/CraftBench.h"
#include "game/craftingroom/CraftingCrystalView.h"
#include "game/craftingroom/CraftingDeskController.h"
#include "game/craftingroom/CraftingRoomDebugActions.h"
#include "game/craftingroom/CraftingScene.h"
#include "game/craftingroom/EntryScenesParent.h"
#include "game/flow/GameStartedAwaiter.h"
#include "game/hintarrows/HintArrowView.h"
#include "game/movement/CharacterMovement.h"
#include "game/signals/SwitchingToGame.h"
#include "game/spawning/CharacterViewsProvider.h"
#include "game/statemachine/StateMachine.h"
#include "game/ui/FormattedLabel.h"
#include "game/wallet/IWallet.h"
#include "game/wallet/MoneyFactory.h"
#include "render/DriverLeaks.h"
#include "support/HeadlessEngine.h"
#include "support/TempDir.h"

namespace gb::render::testing {
namespace {

using Pixel = glm::u8vec4;
using engine::render::PixelBuffer;

bool Gold(Pixel p) {
    return p.r > 180 && p.g > 130 && p.b < 110;
}
// The glow's warm colours, seen through the glass.
bool Warm(Pixel p) {
    return p.r > p.b + 60 && p.g > p.b + 20;
}
float Brightness(glm::vec3 colour) {
    return colour.r + colour.g + colour.b;
}

class CraftingRoomRenderTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::core::Log::SetConsoleEnabled(false);
        engine::app::SdlPlatform::Options options;
        options.width = 540;
        options.height = 960;
        options.vsync = false;
        std::string error;
        auto window = engine::app::SdlPlatform::Create(options, error);
        if (!window) GTEST_SKIP() << "No OpenGL here (" << error << "); the render tests need a GL context";
        engine::render::testing::PinLoadedLibraries();
        engine::app::Engine::Options engineOptions;
        engineOptions.info.dataDirectory = data.path();
        engineOptions.info.assetsDirectory = test::HeadlessEngine::DefaultAssets();
        engineOptions.virtualTime = true;
        engineOptions.platform = std::move(window);
        engine = std::make_unique<engine::app::Engine>(std::move(engineOptions));
        device = &engine::render::RenderDevice::Install(*engine);
        Gearbrawl::Boot(*engine);
        for (int i = 0; i < 300 && !Started(); ++i) Step();
        ASSERT_TRUE(Started());
        // The player owns the bat and the spider; the room opens afresh with them.
        auto& money = app().Resolve<wallet::MoneyFactory>();
        for (const char* crystal : {"Bat", "Spider"})
            app().Resolve<wallet::IWallet>().Add(money.Create(crystal, 1), "test");
        app().Resolve<crafting::ILastCrystalProvider>().SetLastCrystal("Bat");
        app().Resolve<craftingroom::EntryScenesParent>().SpawnCraftingScene();
        Step(40);  // the crafting window has faded in
    }
    void TearDown() override {
        engine.reset();
        engine::render::Models::ClearCache();
    }

    bool Started() {
        auto* root = engine::di::Containers::Of(engine->world()).application();
        auto* awaiter = root ? root->TryResolve<flow::GameStartedAwaiter>() : nullptr;
        return awaiter && awaiter->gameStarted();
    }
    engine::di::Container& app() { return *engine::di::Containers::Of(engine->world()).application(); }
    craftingroom::CraftingScene& Room() {
        return *app().Resolve<craftingroom::EntryScenesParent>().InstantiatedScene();
    }
    craftingroom::CraftingCrystalView& Crystal(const std::string& id) {
        for (const auto& crystal : Room().craftingDesk->AllCrystals())
            if (crystal->CrystalId == id) return *crystal;
        throw std::runtime_error("no crystal " + id);
    }
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) engine->Frame();
    }
    void TapRoom(const std::string& name) {
        ASSERT_TRUE(app().Resolve<craftingroom::CraftingRoomDebugActions>().TapRoom(name)) << name;
        Step(6);
    }
    PixelBuffer Shot(const std::string& name) {
        Step();
        PixelBuffer pixels = device->ReadPixels();
        if (const char* dir = std::getenv("GB_RENDER_SHOTS")) {
            std::string error;
            pixels.WritePng(std::string(dir) + "/" + name + ".png", error);
        }
        return pixels;
    }
    // The share of matching pixels in a square of half-size `radius` around a world point.
    float ShareAround(const PixelBuffer& pixels, const glm::vec3& world, int radius, bool (*match)(Pixel)) {
        const glm::vec3 screen = Room().sceneCamera->WorldToScreenPoint(world);
        int hits = 0, total = 0;
        for (int y = int(screen.y) - radius; y <= int(screen.y) + radius; ++y)
            for (int x = int(screen.x) - radius; x <= int(screen.x) + radius; ++x) {
                if (x < 0 || y < 0 || x >= pixels.width() || y >= pixels.height()) continue;
                ++total;
                hits += match(pixels.At(x, y)) ? 1 : 0;
            }
        return total ? float(hits) / float(total) : 0;
    }
    // The mean colour (0..255 channels) in a square of half-size `radius` around a world point.
    glm::vec3 MeanAround(const PixelBuffer& pixels, const glm::vec3& world, int radius) {
        const glm::vec3 screen = Room().sceneCamera->WorldToScreenPoint(world);
        glm::vec3 sum(0);
        int total = 0;
        for (int y = int(screen.y) - radius; y <= int(screen.y) + radius; ++y)
            for (int x = int(screen.x) - radius; x <= int(screen.x) + radius; ++x) {
                if (x < 0 || y < 0 || x >= pixels.width() || y >= pixels.height()) continue;
                const Pixel p = pixels.At(x, y);
                sum += glm::vec3(p.r, p.g, p.b);
                ++total;
            }
        return total ? sum / float(total) : glm::vec3(0);
    }
    glm::vec3 BallOf(const std::string& id) { return Crystal(id).ballModel->transform().position(); }

    test::TempDir data;
    engine::core::LogCapture log;
    std::unique_ptr<engine::app::Engine> engine;
    engine::render::RenderDevice* device = nullptr;
};

TEST_F(CraftingRoomRenderTest, OwnedCrystalsShowTheirAnimalAndTheOthersAreLocked) {
    PixelBuffer pixels = Shot("crafting_room");
    // The owned bat stands in front: a clear, light ball with the bat inside. The locked crystals
    // beside it are dark balls, darker by far, with a golden padlock in front.
    const float owned = Brightness(MeanAround(pixels, BallOf("Bat"), 10));
    int lockedSeen = 0;
    for (const auto& crystal : Room().craftingDesk->AllCrystals()) {
        if (!crystal->IsUnavailable() || !crystal->gameObject().activeInHierarchy()) continue;
        // The top of the ball: the padlock hangs in front of its lower half.
        const glm::vec3 top = BallOf(crystal->CrystalId) + glm::vec3(0, 0.2f, 0);
        const glm::vec3 screen = Room().sceneCamera->WorldToScreenPoint(top);
        if (screen.x < 80 || screen.x > pixels.width() - 80) continue;  // half behind its neighbours
        ++lockedSeen;
        EXPECT_LT(Brightness(MeanAround(pixels, top, 5)), owned - 80) << crystal->CrystalId << " looks locked";
        EXPECT_GT(ShareAround(pixels, crystal->unavailableImage->transform().position(), 10, Gold), 0.1f)
            << crystal->CrystalId << " shows its padlock";
    }
    EXPECT_GE(lockedSeen, 2);
    EXPECT_GT(ShareAround(pixels, Room().craftingDesk->craftBench->transform().position() + glm::vec3(0, 0.6f, -0.5f),
                          10, [](Pixel p) { return p.r > p.b + 40 && p.g > p.b; }),
              0.5f)
        << "the wooden bench behind the wheel";
}

TEST_F(CraftingRoomRenderTest, MidCraftingTheGlassIsDownAndTheGlowRuns) {
    auto& bench = *Room().craftingDesk->craftBench;
    const glm::vec3 glass = bench.craftPoint->transform().position() + glm::vec3(0, 0.5f, 0);
    const float before = ShareAround(Shot("crafting_before"), glass, 30, Warm);
    TapRoom("Spider");
    Step(90);
    TapRoom("CraftingArea");
    ASSERT_TRUE(bench.IsCrafting());
    Step(100);  // the glass has come down and the glow has most of the way to go
    PixelBuffer pixels = Shot("crafting_mid");
    // Around the animal that has flown in, the glow burns through the glass.
    EXPECT_GT(ShareAround(pixels, glass, 30, Warm), before + 0.1f) << "the glow inside the glass";
}

TEST_F(CraftingRoomRenderTest, EveryCrystalOnTheWheelShowsItsLevelUnderItsStand) {
    PixelBuffer pixels = Shot("crafting_labels");
    // The bat's tag: a dark pill with the level in warm yellow, hanging under its stand.
    auto& tag = *Crystal("Bat").levelLabel->transform().parent();
    const engine::core::Rect rect = engine::ui::UiLayout::Resolve(tag.gameObject()).ScreenRect();
    int letters = 0, dark = 0, total = 0;
    for (int y = int(rect.y); y < int(rect.y + rect.height); ++y)
        for (int x = int(rect.x); x < int(rect.x + rect.width); ++x) {
            if (x < 0 || y < 0 || x >= pixels.width() || y >= pixels.height()) continue;
            const Pixel p = pixels.At(x, y);
            ++total;
            letters += p.r > 200 && p.g > 170 && p.b < 170 ? 1 : 0;
            dark += p.r + p.g + p.b < 240 ? 1 : 0;
        }
    ASSERT_GT(total, 100);
    EXPECT_GT(float(letters) / float(total), 0.03f) << "the level's digits";
    EXPECT_GT(float(dark) / float(total), 0.3f) << "the tag behind them";
}

TEST_F(CraftingRoomRenderTest, InABattleABotOffScreenHasAnArrowAtTheEdgeItLeftBy) {
    app().Resolve<engine::di::SignalBus>().Fire(flow::SwitchingToGame{});
    auto& views = app().Resolve<spawning::CharacterViewsProvider>();
    for (int i = 0; i < 30 && views.Bots().empty(); ++i) Step();
    ASSERT_FALSE(views.Bots().empty());
    auto& cameras = app().Resolve<cameras::GameCamerasController>();
    for (int i = 0; i < 240 && cameras.Brain()->IsBlending(); ++i) Step();
    // The bot is held far beyond the arena's left: its bounds let go, its body follows where it is put.
    for (auto* bounds : engine->world().FindObjectsOfType<arena::RoundBounds>()) bounds->SetEnabled(false);
    for (cars::CharacterView* car : views.Characters()) {
        car->StateMachine().Stop();
        car->CharacterMovement().Freeze();
    }
    cars::BotView& bot = *views.Bots().front();
    bot.Rigidbody().SetKinematic(true);
    for (int i = 0; i < 40; ++i) {
        bot.transform().SetPosition({-60, 0, 0});
        Step();
    }
    hintarrows::HintArrowView* arrow = nullptr;
    for (auto* view : engine->world().FindObjectsOfType<hintarrows::HintArrowView>())
        if (view->bot.get() == &bot) arrow = view;
    ASSERT_TRUE(arrow);
    PixelBuffer pixels = Shot("battle_arrow");
    // The red chevron sits inside the left edge, at the height the bot is beyond it.
    const glm::vec2 chevron = engine::ui::UiLayout::Resolve(*arrow->image).ScreenPivot();
    EXPECT_LT(chevron.x, 80.f);
    int red = 0, total = 0;
    for (int y = int(chevron.y) - 20; y <= int(chevron.y) + 20; ++y)
        for (int x = int(chevron.x) - 20; x <= int(chevron.x) + 20; ++x) {
            if (x < 0 || y < 0 || x >= pixels.width() || y >= pixels.height()) continue;
            const Pixel p = pixels.At(x, y);
            ++total;
            red += p.r > 180 && p.g < 110 && p.b < 110 ? 1 : 0;
        }
    EXPECT_GT(float(red) / float(total), 0.1f) << "the arrow at the left edge";
}

}  // namespace
}  // namespace gb::render::testing
