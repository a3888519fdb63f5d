// The battle's edge arrows in the real game: a seeded headless battle whose bots are held where
// the test puts them (the arena's bounds let go), seen by the game's own main camera.
#include <gtest/gtest.h>

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include "engine/camera/CameraBrain.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiLayout.h"
#include "game/arenabounds/RoundBounds.h"
#include "game/battle/Battle.h"
#include "game/cameras/GameCamerasController.h"
#include "game/cars/BotView.h"
#include "game/cars/PlayerView.h"
#include "game/combat/Entity.h"
#include "game/hintarrows/HintArrowManager.h"
#include "game/hintarrows/HintArrowView.h"
#include "game/movement/CharacterMovement.h"
#include "game/statemachine/StateMachine.h"

namespace gb::hintarrows::test {
namespace {

using battle::test::Battle;

class HintArrowsTest : public ::testing::Test {
protected:
    HintArrowsTest() : game(2) {
        // The arena's bounds would pull a car put beyond them straight back in.
        for (auto* bounds : game.host.world().FindObjectsOfType<arena::RoundBounds>()) bounds->SetEnabled(false);
        for (cars::CharacterView* car : game.cars()) {
            car->StateMachine().Stop();
            car->CharacterMovement().Freeze();
        }
        // The countdown's camera blend over, the main camera frames the arena.
        auto& cameras = game.app().Resolve<cameras::GameCamerasController>();
        for (int i = 0; i < 240 && cameras.Brain()->IsBlending(); ++i) game.Step();
        game.Step(2);
    }

    std::vector<HintArrowView*> Arrows() {
        std::vector<HintArrowView*> all;
        for (auto* manager : game.host.world().FindObjectsOfType<HintArrowManager>())
            for (auto* arrow : manager->gameObject().GetComponentsInChildren<HintArrowView>()) all.push_back(arrow);
        return all;
    }
    HintArrowView* ArrowOf(const cars::CharacterView& bot) {
        for (HintArrowView* arrow : Arrows())
            if (arrow->bot.get() == &bot) return arrow;
        return nullptr;
    }
    glm::vec2 ScreenOf(const cars::CharacterView& car) {
        auto* camera = game.app().Resolve<cameras::GameCamerasController>().MainCamera();
        return glm::vec2(camera->WorldToScreenPoint(car.transform().position()));
    }
    glm::vec2 Screen() { return engine::ui::Canvas::ScreenSize(game.host.world()); }
    // Keeps the bot at `position` for `frames` frames: its body follows where it is put.
    void Hold(cars::CharacterView& bot, const glm::vec3& position, int frames) {
        bot.Rigidbody().SetKinematic(true);
        for (int i = 0; i < frames; ++i) {
            bot.transform().SetPosition(position);
            game.Step();
        }
    }

    Battle game;
};

bool Inside(glm::vec2 point, glm::vec2 screen) {
    return point.x >= 0 && point.y >= 0 && point.x <= screen.x && point.y <= screen.y;
}

TEST_F(HintArrowsTest, ABotOffScreenGetsAnArrowOnTheEdgeItIsBeyondPointingItsWay) {
    ASSERT_EQ(Arrows().size(), game.bots().size());
    for (cars::BotView* bot : game.bots()) {
        ASSERT_TRUE(Inside(ScreenOf(*bot), Screen())) << "every bot starts in view";
        ASSERT_TRUE(ArrowOf(*bot));
        EXPECT_TRUE(ArrowOf(*bot)->IsOffed());
        EXPECT_FALSE(ArrowOf(*bot)->image->activeSelf()) << "no arrow for a bot in view";
    }

    struct Case {
        const char* edge;
        glm::vec3 position;  // far out beyond that edge of the picture
        int axis;            // 0: the arrow stands on the left or right edge, 1: on the bottom or top
        bool farSide;        // the right or top edge
    };
    const Case cases[] = {
        {"left", {-60, 0, 0}, 0, false},
        {"right", {60, 0, 0}, 0, true},
        {"top", {0, 0, 90}, 1, true},
    };
    cars::BotView& bot = *game.bots().front();
    const glm::vec3 home = bot.transform().position();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.edge);
        Hold(bot, c.position, 40);  // the arrow glides a fifth of the way each frame
        const glm::vec2 botPoint = ScreenOf(bot), screen = Screen();
        ASSERT_FALSE(Inside(botPoint, screen));
        HintArrowView& arrow = *ArrowOf(bot);
        EXPECT_FALSE(arrow.IsOffed());
        EXPECT_TRUE(arrow.image->activeSelf());

        const auto placement = engine::ui::UiLayout::Resolve(arrow.gameObject());
        const glm::vec2 at = placement.ScreenPivot();
        const glm::vec2 expected = glm::clamp(botPoint, glm::vec2(0), screen);
        // Along the edge it trails the bot a little: the camera's gentle sway moves the target.
        EXPECT_LT(glm::distance(at, expected), 4.f);
        EXPECT_NEAR(at[c.axis], c.farSide ? screen[c.axis] : 0.f, 1.f);

        // The arrow's tip (its local up) points from the player's car towards the bot.
        const glm::vec2 pointing = glm::normalize(placement.LocalToScreen({0, 1}) - at);
        const glm::vec2 towards = glm::normalize(botPoint - ScreenOf(game.player()));
        EXPECT_GT(glm::dot(pointing, towards), 0.999f);
    }

    Hold(bot, home, 2);  // back in view: the arrow goes away at once
    EXPECT_TRUE(ArrowOf(bot)->IsOffed());
    EXPECT_FALSE(ArrowOf(bot)->image->activeSelf());
}

TEST_F(HintArrowsTest, ADeadBotsArrowGoesAndTheOthersStay) {
    cars::BotView& doomed = *game.bots().front();
    cars::BotView& other = *game.bots().back();
    Hold(doomed, {-60, 0, 0}, 10);
    ASSERT_TRUE(ArrowOf(doomed));

    combat::Hit fatal;
    fatal.damage = 100000;
    doomed.Entity().TakeHit(fatal);
    ASSERT_TRUE(doomed.Entity().IsDead());
    game.Step();

    EXPECT_FALSE(ArrowOf(doomed));
    EXPECT_TRUE(ArrowOf(other));
    EXPECT_EQ(Arrows().size(), game.bots().size() - 1);
}

}  // namespace
}  // namespace gb::hintarrows::test
