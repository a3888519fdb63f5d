/*
 * Queues scene loads and unloads on the world, steps the host one frame at a time and compares
 * what is left with what should be there. The fixture supplies two scene files as text, and the
 * tests load them by bare name. An operation object reports isDone and failed, and these settle
 * only inside a step. Probe components write their hooks into a shared journal, so a test drains
 * it with TakeJournal before the step it wants to examine.
 */
#include <gtest/gtest.h>

#include "engine/scene/SceneFixture.h"

namespace gb::engine::scene::testing {
namespace {

class SceneLoadingTest : public SceneTest {
protected:
    SceneLoadingTest() {
        // Three objects under two roots: Ground holds Rock, and Sky is inactive. The tag is the
        // prefix of each journal entry, so "rock.Awake" comes from the child.
        Asset("Scenes/Level.json", R"({"objects": [
            {"name": "Ground", "components": [{"type": "Probe", "tag": "ground"}],
             "children": [{"name": "Rock", "components": [{"type": "Probe", "tag": "rock"}]}]},
            {"name": "Sky", "active": false, "components": [{"type": "Probe", "tag": "sky"}]}
        ]})");
        Asset("Scenes/Menu.json",
              R"({"objects": [{"name": "Button", "components": [{"type": "Probe", "tag": "button"}]}]})");
    }
};

TEST_F(SceneLoadingTest, LoadFinishesInALaterFrameAndWakesOnlyActiveObjects) {
    auto op = world().LoadSceneAsync("Level");
    // Queuing does no loading yet: the scene can't be looked up until a step has run the
    // operation.
    EXPECT_FALSE(op->isDone);
    EXPECT_EQ(world().GetSceneByName("Level"), nullptr);

    host.Step();
    ASSERT_TRUE(op->isDone);
    EXPECT_FALSE(op->failed);
    Scene* level = world().GetSceneByName("Level");
    ASSERT_NE(level, nullptr);
    EXPECT_TRUE(level->isLoaded());
    EXPECT_EQ(RootNames(*level), (std::vector<std::string>{"Ground", "Sky"}));
    EXPECT_EQ(level->objectCount(), 3u);  // no builder holder left behind
    // Each object gets Awake and OnEnable together, parent before child, and Start follows once
    // the whole scene is awake. Sky adds no entries although it counts among the three objects.
    EXPECT_EQ(TakeJournal(),
              (Journal{"ground.Awake", "ground.OnEnable", "rock.Awake", "rock.OnEnable", "ground.Start", "rock.Start",
                       "ground.Update", "rock.Update", "ground.LateUpdate", "rock.LateUpdate"}));
    // The loaded scene is added beside the main one and doesn't take over as the active scene.
    EXPECT_EQ(world().activeScene(), &mainScene);
}

TEST_F(SceneLoadingTest, OperationsRunOneAFrameInOrder) {
    auto level = world().LoadSceneAsync("Level");
    auto menu = world().LoadSceneAsync("Menu");
    // Level isn't loaded yet when its unload is queued. This still succeeds because the queue
    // keeps call order, so the load has finished two steps earlier.
    auto unload = world().UnloadSceneAsync("Level");
    host.Step();
    EXPECT_TRUE(level->isDone);
    EXPECT_FALSE(menu->isDone);
    host.Step();
    EXPECT_TRUE(menu->isDone);
    EXPECT_FALSE(unload->isDone);
    // Main, Level and Menu are all present, since the unload waits for the third step.
    EXPECT_EQ(world().sceneCount(), 3);
    host.Step();
    EXPECT_TRUE(unload->isDone);
    EXPECT_EQ(world().sceneCount(), 2);
    EXPECT_EQ(world().GetSceneByName("Level"), nullptr);
}

TEST_F(SceneLoadingTest, UnloadDestroysTheSceneButNotWhatWasKept) {
    world().LoadSceneAsync("Level");
    host.Step();
    Scene* level = world().GetSceneByName("Level");
    GameObject* rock = level->Find("Rock");
    ASSERT_NE(rock, nullptr);
    world().DontDestroyOnLoad(*rock);  // takes its whole root with it
    // Drops the entries of the load frame, so the comparison below covers the unload frame alone.
    TakeJournal();

    auto op = world().UnloadSceneAsync("Level");
    host.Step();
    EXPECT_TRUE(op->isDone);
    EXPECT_FALSE(op->failed);
    EXPECT_EQ(world().GetSceneByName("Level"), nullptr);
    // The kept tree still runs; the inactive Sky never woke, so it gets no hooks.
    EXPECT_EQ(TakeJournal(), (Journal{"ground.FixedUpdate", "rock.FixedUpdate", "ground.Update", "rock.Update",
                                      "ground.LateUpdate", "rock.LateUpdate"}));
    EXPECT_EQ(RootNames(world().persistentScene()), std::vector<std::string>{"Ground"});
    // Ground and Rock. Asking to keep the child moved its parent too, so no part of the tree
    // stayed in Level.
    EXPECT_EQ(world().persistentScene().objectCount(), 2u);
    EXPECT_EQ(&rock->scene(), &world().persistentScene());

    auto again = world().UnloadSceneAsync("Level");
    host.Step();
    // An unload of an unknown scene still completes; it ends with failed set and a log line.
    EXPECT_TRUE(again->failed);
    EXPECT_TRUE(host.log.Contains("Cannot unload scene Level: it is not loaded"));
}

TEST_F(SceneLoadingTest, UnloadingTheActiveSceneActivatesTheNextOne) {
    world().LoadSceneAsync("Menu");
    host.Step();
    world().CreateGameObject("InMain").AddComponent<Probe>("main");
    TakeJournal();
    world().UnloadSceneAsync("Main");
    host.Step();
    // The unload runs before the frame's other hooks: InMain was created since the last step, yet
    // it goes straight to OnDisable and OnDestroy without a Start or Update.
    EXPECT_EQ(TakeJournal(), (Journal{"main.OnDisable", "main.OnDestroy", "button.FixedUpdate", "button.Update",
                                      "button.LateUpdate"}));
    ASSERT_NE(world().activeScene(), nullptr);
    EXPECT_EQ(world().activeScene()->name(), "Menu");
}

TEST_F(SceneLoadingTest, AFailedLoadReportsFailureAndLeavesNoScene) {
    // The first object is valid and the second is not, so the failure comes after part of the
    // scene could have been built.
    Asset("Scenes/Broken.json", R"({"objects": [
        {"name": "Fine", "components": [{"type": "Probe", "tag": "fine"}]},
        {"name": "Bad", "components": [{"type": "NoSuchComponent"}]}
    ]})");
    Asset("Scenes/NotAScene.json", R"({"things": []})");
    // The error is the second of two expected log lines; the first is put together from the scene
    // name. The "../" case shows that such a path isn't folded back onto the existing
    // Scenes/Level.
    struct Case {
        const char* scene;
        const char* error;
    } cases[] = {
        {"Missing", "FormatError: Scene Scenes/Missing wasn't found"},
        {"../Scenes/Level", "FormatError: Scene Scenes/../Scenes/Level wasn't found"},
        {"NotAScene", "FormatError: Scene Scenes/NotAScene has no \"objects\" array"},
        {"Broken", "FormatError: Cannot read 'components[0]': unknown component type NoSuchComponent"},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.scene);
        // All cases share one host, and the exact comparison below would also see the errors of
        // earlier cases.
        host.log.Clear();
        auto op = world().LoadSceneAsync(c.scene);
        host.Step();
        EXPECT_TRUE(op->isDone);
        EXPECT_TRUE(op->failed);
        EXPECT_EQ(world().GetSceneByName(c.scene), nullptr);
        EXPECT_EQ(world().sceneCount(), 1);
        EXPECT_EQ(host.log.Texts(core::LogLevel::Error),
                  (std::vector<std::string>{std::string("Scene ") + c.scene + " could not be loaded", c.error}));
        EXPECT_EQ(TakeJournal(), Journal{});  // nothing of a half-built scene woke up
    }
}

}  // namespace
}  // namespace gb::engine::scene::testing
