/*
 * Runs the booted game without a display and checks which camera is active, what the brain shows
 * and what lands on screen. Tests reach the game's services through its container, change
 * something through the controller, a signal or a command, then step frames and read the result
 * back. Time is counted in frames at 60 per second, so blends, shakes and delayed calls are
 * measured as frame differences. Level tests must start a level before they ask for its view or
 * the player car. The framing distance is also checked on its own, as plain arithmetic with no
 * game running.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <glm/gtc/quaternion.hpp>
#include <string>
#include <vector>

#include "engine/camera/CameraBrain.h"
#include "engine/camera/Vcam.h"
#include "engine/camera/VcamNoise.h"
#include "engine/core/Error.h"
#include "engine/di/Container.h"
#include "engine/di/SceneContext.h"
#include "engine/di/SignalBus.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "game/Gearbrawl.h"
#include "game/arena/ILevelViewProvider.h"
#include "game/arena/LevelView.h"
#include "game/cameras/ArenaFraming.h"
#include "game/cameras/CameraFacingObject.h"
#include "game/cameras/CameraShake.h"
#include "game/cameras/GameCamerasController.h"
#include "game/cameras/SwitchToGameCamera.h"
#include "game/cameras/SwitchToHomeCamera.h"
#include "game/cameras/VirtualCamera.h"
#include "game/cars/PlayerView.h"
#include "game/flow/GameStartedAwaiter.h"
#include "game/signals/LevelCompleting.h"
#include "game/signals/SwitchingToGame.h"
#include "game/spawning/DeactivateAllCharactersCommand.h"
#include "game/spawning/ICharacterViewsProvider.h"
#include "support/HeadlessEngine.h"

namespace gb::cameras::test {
namespace {

// The real game, started up headless into the game scene with its cameras.
class GameCamerasTest : public ::testing::Test {
protected:
    // Boot needs several frames before the game reports itself started, so the loop steps until
    // then, at most 300 frames. Running out of frames raises no failure here; the first test
    // asserts the start.
    GameCamerasTest() {
        Gearbrawl::Boot(*host.engine);
        for (int i = 0; i < 300 && !Started(); ++i) host.Step();
    }

    // Answers false while there is no app container or no awaiter in it, so it can be polled from
    // the very first frame.
    bool Started() {
        auto* root = host.appContainer();
        auto* awaiter = root ? root->TryResolve<flow::GameStartedAwaiter>() : nullptr;
        return awaiter && awaiter->gameStarted();
    }
    engine::di::Container& app() { return *host.appContainer(); }
    GameCamerasController& controller() { return app().Resolve<GameCamerasController>(); }
    engine::camera::CameraBrain& brain() { return *controller().Brain(); }
    engine::camera::Vcam& Cm(CameraType type) { return *controller().GetCamera(type).cm; }
    // Rounds to whole frames: 1.1 seconds become 66 frames and 0.05 seconds become 3.
    void Seconds(float seconds) { host.Step(static_cast<int>(std::lround(seconds * 60))); }
    // The extra frame lets the level flow react to the signal before a test looks at the car or
    // the cameras.
    void StartLevel() {
        app().Resolve<engine::di::SignalBus>().Fire(flow::SwitchingToGame{});
        host.Step();
    }
    // The player's car that the started level spawned.
    cars::PlayerView& SpawnedPlayerCar() {
        auto* player = app().Resolve<spawning::ICharacterViewsProvider>().Player();
        EXPECT_NE(player, nullptr) << "a started level has a player car";
        return *player;
    }
    // Where the arena's rim points land on the main camera's screen.
    std::vector<glm::vec3> SeenRim(int points = 16) {
        // Spreads the points evenly around the level's centre at its height. With 16 points, point
        // 4 lies a quarter turn round, one radius along z. The results are viewport coordinates,
        // where 0 and 1 are the screen's edges.
        auto* level = app().Resolve<arena::ILevelViewProvider>().Level();
        std::vector<glm::vec3> seen;
        for (int i = 0; i < points; ++i) {
            float angle = 6.2831853f * static_cast<float>(i) / points;
            glm::vec3 rim =
                level->transform().position() + glm::vec3(std::cos(angle), 0, std::sin(angle)) * level->LevelRadius;
            seen.push_back(controller().MainCamera()->WorldToViewportPoint(rim));
        }
        return seen;
    }
    template <class Command>
    void Run() {
        // The command stays in a local variable until its run has been checked. The assertion
        // inside leaves just this helper, so a test goes on after a command that did not complete.
        auto command = app().Instantiate<Command>();
        auto run = command->Run();
        host.Step();
        ASSERT_TRUE(run.IsCompleted());
    }
    int ActiveCount() {
        int active = 0;
        for (const auto& camera : controller().cameras) active += camera->IsActive() ? 1 : 0;
        return active;
    }

    gb::test::HeadlessEngine host;
};

TEST_F(GameCamerasTest, AtHomeTheHomeCameraShowsTheScene) {
    ASSERT_TRUE(Started());
    // The type stays None until the first switch through the controller, even though the home
    // camera is already active and shown.
    EXPECT_EQ(controller().CurrentCameraType(), CameraType::None);
    EXPECT_EQ(brain().ActiveVirtualCamera(), &Cm(CameraType::Home));
    EXPECT_EQ(ActiveCount(), 1);
    EXPECT_EQ(controller().MainCamera(), engine::render::Camera::Main(host.world()));
}

TEST_F(GameCamerasTest, SwitchingByTypeLeavesExactlyThatCameraActive) {
    // Game comes twice, so returning to a camera that was switched off earlier is covered too.
    for (CameraType type : {CameraType::Game, CameraType::End, CameraType::Home, CameraType::Game}) {
        controller().SwitchCameraTo(type);
        EXPECT_EQ(controller().CurrentCameraType(), type);
        ASSERT_NE(controller().CurrentCamera(), nullptr);
        EXPECT_EQ(controller().CurrentCamera()->type, type);
        EXPECT_TRUE(controller().CurrentCamera()->IsActive());
        EXPECT_EQ(ActiveCount(), 1);
        // The controller's own state is checked before a frame runs, the brain's choice after one.
        host.Step();
        EXPECT_EQ(brain().ActiveVirtualCamera(), controller().CurrentCamera()->cm.get());
    }
    controller().SwitchCameraTo(CameraType::None);
    EXPECT_EQ(controller().CurrentCamera(), nullptr) << "no camera has that type";
    EXPECT_EQ(ActiveCount(), 0);
}

TEST_F(GameCamerasTest, AskingForACameraTypeNobodyHasIsAnError) {
    // Ties the third place in the controller's list to the end camera, so reordering that list
    // breaks this check.
    EXPECT_EQ(&controller().GetCamera(CameraType::End), controller().cameras[2].get());
    EXPECT_THROW(
        {
            try {
                // The inner catch checks the message and throws the error on, so that the outer
                // expectation still sees its type.
                controller().GetCamera(CameraType::None);
            } catch (const InvalidOperationError& e) {
                EXPECT_STREQ(e.what(), "There is no camera of type None");
                throw;
            }
        },
        InvalidOperationError);
}

TEST_F(GameCamerasTest, TheAfterBlendActionWaitsForTheBlendToEnd) {
    controller().SwitchCameraTo(CameraType::Game);
    // Holds -1 until the action runs, then the frame number it ran in.
    int calledAt = -1;
    int startedAt = host.frame();
    controller().ExecuteAfterBlend([&] { calledAt = host.frame(); });
    host.Step(2);
    EXPECT_TRUE(brain().IsBlending());
    EXPECT_EQ(calledAt, -1);
    // Together with the two frames above this makes 74, well past the latest frame allowed below,
    // so a missing call is a real failure and not a short wait.
    Seconds(1.2f);
    ASSERT_NE(calledAt, -1);
    EXPECT_FALSE(brain().IsBlending());
    // One second is 60 frames; the bounds of 59 and 62 leave room for where in a frame the blend
    // starts and ends.
    EXPECT_GE(calledAt - startedAt, 59) << "the one-second blend of the main camera";
    EXPECT_LE(calledAt - startedAt, 62);

    // With nothing blending it still waits its two frames.
    calledAt = -1;
    startedAt = host.frame();
    controller().ExecuteAfterBlend([&] { calledAt = host.frame(); });
    // One frame is too early for the action, and three in all must be enough, hence the bounds of
    // 2 and 3 below.
    host.Step(1);
    EXPECT_EQ(calledAt, -1);
    host.Step(2);
    ASSERT_NE(calledAt, -1);
    EXPECT_GE(calledAt - startedAt, 2) << "not before its two frames";
    EXPECT_LE(calledAt - startedAt, 3);
}

TEST_F(GameCamerasTest, APresetShakeRisesHoldsAndDiesAway) {
    controller().SwitchCameraTo(CameraType::Game);
    auto& game = controller().GetCamera(CameraType::Game);
    auto& home = controller().GetCamera(CameraType::Home);
    auto* noise = game.cm->gameObject().GetComponent<engine::camera::VcamNoise>();
    const CameraShake& heavy = controller().shakes[1];
    // The preset is picked by its place in the list, so this guards against a reordered list.
    ASSERT_EQ(heavy.type, CameraShakeType::Heavy);
    ASSERT_TRUE(heavy.noise);

    controller().ShakeCamera(CameraShakeType::Heavy);
    EXPECT_TRUE(game.IsShaking());
    EXPECT_FALSE(home.IsShaking()) << "only active cameras shake";
    // The transition time covers both slopes of the shake: half of it is enough to reach the
    // preset's full gains, and the other half is left for the fall.
    Seconds(heavy.transitionTime * 0.5f);
    EXPECT_NEAR(noise->amplitudeGain, heavy.noise->amplitudeGain, 1e-4f);
    EXPECT_NEAR(noise->frequencyGain, heavy.noise->frequencyGain, 1e-4f);
    EXPECT_EQ(noise->profile.frequency, heavy.noise->shakeNoise.frequency);

    // A second call while it shakes does not restart it.
    controller().ShakeCamera(CameraShakeType::Light);
    // The profile is still the heavy one, which shows that the light preset was not applied over
    // it.
    EXPECT_EQ(noise->profile.frequency, heavy.noise->shakeNoise.frequency);
    // Covers the hold and the falling half of the transition, plus two frames of slack for
    // rounding.
    Seconds(heavy.duration + heavy.transitionTime * 0.5f + 2 / 60.f);
    EXPECT_FALSE(game.IsShaking());
    EXPECT_FLOAT_EQ(noise->amplitudeGain, 0);
    EXPECT_FLOAT_EQ(noise->frequencyGain, 0);
}

TEST_F(GameCamerasTest, SwitchingAShakingCameraOffStillsIt) {
    controller().SwitchCameraTo(CameraType::Game);
    auto& game = controller().GetCamera(CameraType::Game);
    auto* noise = game.cm->gameObject().GetComponent<engine::camera::VcamNoise>();
    controller().ShakeCamera(CameraShakeType::Heavy);
    Seconds(0.05f);  // while the gains still rise
    // Without a gain above zero at this point, the zero expected after the switch would prove
    // nothing.
    ASSERT_GT(noise->amplitudeGain, 0);
    controller().SwitchCameraTo(CameraType::End);
    EXPECT_FALSE(game.IsShaking());
    EXPECT_FLOAT_EQ(noise->amplitudeGain, 0);
    controller().SwitchCameraTo(CameraType::Game);
    // A full second gives any leftover of the stopped shake time to raise the gains again.
    Seconds(1);
    EXPECT_FLOAT_EQ(noise->amplitudeGain, 0) << "the stopped shake does not come back";
}

TEST_F(GameCamerasTest, AShakeWithoutNoiseOrPresetOnlyStills) {
    controller().SwitchCameraTo(CameraType::Game);
    auto& game = controller().GetCamera(CameraType::Game);
    auto* noise = game.cm->gameObject().GetComponent<engine::camera::VcamNoise>();
    controller().ShakeCamera(CameraShakeType::Heavy);
    Seconds(0.2f);
    // A default shake carries no noise. It is handed over by address, and lives until the test
    // body returns, beyond the last frame stepped here.
    CameraShake silent;
    game.SetShake(&silent);
    EXPECT_FALSE(game.IsShaking());
    EXPECT_FLOAT_EQ(noise->amplitudeGain, 0);
    Seconds(1);
    EXPECT_FLOAT_EQ(noise->amplitudeGain, 0);

    // With the list empty, the lookup by type finds nothing, and the call must leave the camera
    // still.
    controller().shakes.clear();
    controller().ShakeCamera(CameraShakeType::Light);
    EXPECT_FALSE(game.IsShaking()) << "no preset of that type: nothing happens";
}

// The level flow switches to the game camera, following the spawned player car, as the fight
// starts and to the end camera as it ends; the game camera frames the whole arena.
TEST_F(GameCamerasTest, TheLevelFlowSwitchesToTheGameAndEndCameras) {
    StartLevel();
    auto& player = SpawnedPlayerCar();
    EXPECT_EQ(controller().CurrentCameraType(), CameraType::Game);
    EXPECT_EQ(Cm(CameraType::Game).Follow(), &player.CameraAnchor());
    EXPECT_EQ(Cm(CameraType::Game).LookAt(), &player.CameraAnchor());
    EXPECT_TRUE(brain().IsBlending());
    // 66 frames outlast the one-second blend. Measured earlier, the rim would be seen from a
    // position between the two cameras.
    Seconds(1.1f);
    EXPECT_FALSE(brain().IsBlending());

    auto seen = SeenRim();
    for (std::size_t i = 0; i < seen.size(); ++i) {
        // At least a twentieth of the width stays free at each side, and a tenth of the height
        // above and below.
        EXPECT_GT(seen[i].x, 0.05f) << "rim point " << i;
        EXPECT_LT(seen[i].x, 0.95f) << "rim point " << i;
        EXPECT_GT(seen[i].y, 0.1f) << "rim point " << i;
        EXPECT_LT(seen[i].y, 0.9f) << "rim point " << i;
    }

    app().Resolve<engine::di::SignalBus>().Fire(flow::LevelCompleting{});
    host.Step();
    EXPECT_EQ(controller().CurrentCameraType(), CameraType::End);
    EXPECT_EQ(Cm(CameraType::End).Follow(), &player.CameraAnchor());
    EXPECT_EQ(Cm(CameraType::End).LookAt(), &player.CameraAnchor());
    EXPECT_EQ(Cm(CameraType::Game).Follow(), nullptr) << "the old camera let go of its target";
}

// The player car pulls the picture toward itself along the view's direction on the floor (up or
// down the tall screen), never across it: wherever the car is, the arena fills the width between
// equal side margins.
TEST_F(GameCamerasTest, TheGameCameraLeansTowardThePlayerCarAndKeepsTheArena) {
    StartLevel();
    auto& player = SpawnedPlayerCar();
    EXPECT_EQ(Cm(CameraType::Game).Follow(), &player.CameraAnchor());
    Seconds(1.1f);  // past the blend from the home camera
    // The cars stop, so that only the test moves the player car.
    Run<spawning::DeactivateAllCharactersCommand>();

    auto* level = app().Resolve<arena::ILevelViewProvider>().Level();
    const glm::vec3 centre = level->transform().position();
    // The view direction is flattened onto the floor and made unit length again, so dot products
    // with it read as distances in world units. The cross product with the up axis gives the level
    // direction at right angles to it.
    glm::vec3 ahead = Cm(CameraType::Game).transform().forward();
    ahead.y = 0;
    ahead = glm::normalize(ahead);
    const glm::vec3 across = glm::cross(ahead, glm::vec3(0, 1, 0));
    auto* main = controller().MainCamera();
    // Takes a unit direction or zero and puts the car at nine tenths of the level radius, inside
    // the rim. It returns the camera's position once the framing has settled.
    auto placeCarAt = [&](glm::vec3 offset) {
        player.transform().SetPosition(centre + offset * level->LevelRadius * 0.9f);
        Seconds(1);  // the framed centre catches up within its damping time
        return main->transform().position();
    };
    // The baseline with the car in the middle; later positions are compared with it, so just the
    // effect of moving the car remains.
    const glm::vec3 centred = placeCarAt(glm::vec3(0));

    struct Case {
        const char* where;
        glm::vec3 offset;
        float lean;  // which way the camera moves along the view's floor direction; 0: no lean
    };
    for (Case c : {Case{"far side", ahead, 1}, Case{"near side", -ahead, -1}, Case{"right", across, 0},
                   Case{"left", -across, 0}}) {
        glm::vec3 moved = placeCarAt(c.offset) - centred;
        // Multiplying by the lean lets one check serve both directions: a move of -0.8 along the
        // view with lean -1 gives 0.8, which passes the limit of 0.5.
        if (c.lean != 0)
            EXPECT_GT(glm::dot(moved, ahead) * c.lean, 0.5f) << c.where << ": the camera leans toward the car";
        else
            EXPECT_NEAR(glm::dot(moved, ahead), 0, 0.1f) << c.where;
        EXPECT_NEAR(glm::dot(moved, across), 0, 1e-3f) << c.where << ": no lean across the screen";
        // Starting from the opposite edges lets the first rim point on screen replace both values.
        float left = 1, right = 0;
        // 64 points lie under 6 degrees apart, close enough for the outermost ones to stand for
        // the arena's true left and right edges.
        auto seen = SeenRim(64);
        for (std::size_t i = 0; i < seen.size(); ++i) {
            EXPECT_GT(seen[i].y, 0.1f) << c.where << ", rim point " << i;
            EXPECT_LT(seen[i].y, 0.9f) << c.where << ", rim point " << i;
            left = std::min(left, seen[i].x), right = std::max(right, seen[i].x);
        }
        EXPECT_GT(left, 0.05f) << c.where;
        EXPECT_LT(right, 0.95f) << c.where;
        // With the left edge at 0.1, the right edge has to be at 0.9, within a hundredth.
        EXPECT_NEAR(left, 1 - right, 0.01f) << c.where << ": equal side margins";
    }

    Run<SwitchToHomeCamera>();
    EXPECT_EQ(controller().CurrentCameraType(), CameraType::Home);
    EXPECT_EQ(Cm(CameraType::Home).Follow(), nullptr) << "home follows nothing";
    EXPECT_EQ(Cm(CameraType::Game).Follow(), nullptr);
}

TEST_F(GameCamerasTest, ABlockingSwitchCompletesOnlyOnceTheBlendHasEnded) {
    auto command = app().Instantiate<SwitchToGameCamera>();
    // Has to be set before the run starts, since it makes the run wait for the blend.
    command->ShouldBlock = true;
    auto run = command->Run();
    int frames = 0;
    // Counts the frames until completion; the limit of 120 turns a command that never completes
    // into a failed assertion, not an endless loop.
    for (; frames < 120 && !run.IsCompleted(); ++frames) host.Step();
    ASSERT_TRUE(run.IsCompleted());
    EXPECT_GE(frames, 60) << "the one-second blend from the home camera";
    EXPECT_LE(frames, 63);
    EXPECT_FALSE(brain().IsBlending());
}

// A label faces along the line from the main camera to it, raised by the offset; ignoring an axis
// leaves that axis out (an upright label).
TEST_F(GameCamerasTest, AFacingObjectTurnsTowardTheMainCamera) {
    struct Case {
        bool ignoreY;
    };
    for (Case c : {Case{false}, Case{true}}) {
        auto& label = host.world().CreateGameObject("Label");
        // The label stays inactive while its position and settings are filled in, so the component
        // has them from its first active frame.
        label.SetActive(false);
        label.transform().SetPosition({4, 1, 6});
        auto& facing = label.AddComponent<CameraFacingObject>();
        facing.ignoreYOffset = c.ignoreY;
        label.SetActive(true);
        host.Step(2);
        glm::vec3 camera = controller().MainCamera()->transform().position();
        // Points away from the camera, through the label. With a camera at (0, 10, 0) and the
        // label at (4, 1, 6) it is (4, -9, 6) plus the offset.
        glm::vec3 expected = label.transform().position() - camera + facing.cameraOffset;
        if (c.ignoreY) expected.y = 0;
        // The dot product of two unit vectors is 1 when they point the same way, so the length of
        // the expected vector plays no part.
        EXPECT_NEAR(glm::dot(label.transform().forward(), glm::normalize(expected)), 1, 1e-3f) << c.ignoreY;
        EXPECT_EQ(facing.vectorMask, glm::vec3(1, c.ignoreY ? 0 : 1, 1));
        EXPECT_EQ(facing.facingCamera.get(), controller().MainCamera()) << "the main camera by default";
    }
}

// Straight down on a ring of radius 10, with half-angle tangents 0.5 across and 1 up and margins
// of a tenth: the narrow side decides (10 / (0.5 * 0.8)), and a rim that stands up comes closer
// to the camera by its height, so the camera backs off by as much.
TEST(ArenaFramingFit, TheNarrowSideAndTheRimHeightDecideTheDistance) {
    // A quarter turn about the x axis takes the direction (0, 0, 1) to (0, -1, 0).
    const glm::quat down = glm::angleAxis(glm::radians(90.f), glm::vec3(1, 0, 0));
    const ArenaFraming::Frame frame{{0.5f, 1}, 0.1f, 0.1f, 0.1f};
    struct Case {
        float height;
        float distance;
    };
    // Across, the usable tangent is 0.5 * 0.8 = 0.4, which needs 10 / 0.4 = 25; upward it is 0.8,
    // which needs just 12.5. The larger distance wins, and a rim of height 2 adds 2.
    for (Case c : {Case{0, 25}, Case{2, 27}}) {
        ArenaFraming::Arena arena{{3, 0, -4}, 10, c.height};
        EXPECT_NEAR(ArenaFraming::FitDistance(arena, down, arena.centre, frame), c.distance, 1e-3f) << c.height;
    }
    // Wider margins need more room; a screen twice as wide needs half the distance.
    ArenaFraming::Arena flat{{0, 0, 0}, 10, 0};
    // A side margin of 0.25 leaves half the width: 0.5 * 0.5 = 0.25, and 10 / 0.25 = 40.
    EXPECT_NEAR(ArenaFraming::FitDistance(flat, down, flat.centre, {{0.5f, 1}, 0.25f, 0.1f, 0.1f}), 40, 1e-3f);
    // Here both directions have the usable tangent 0.8, so they agree on 10 / 0.8 = 12.5.
    EXPECT_NEAR(ArenaFraming::FitDistance(flat, down, flat.centre, {{1, 1}, 0.1f, 0.1f, 0.1f}), 12.5f, 1e-3f);
}

}  // namespace
}  // namespace gb::cameras::test
