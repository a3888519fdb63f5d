/*
 * Exercises the components that decide how long an object lives or whether it is active, inside a
 * headless engine. Objects start in a scene that can be unloaded, and the tests then look at which
 * scene owns them and whether weak references to them are still alive. Deferred work such as
 * unloading needs a step of the engine before its outcome can be checked. The last test builds the
 * same components from a JSON template, by their registered names.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Ref.h"
#include "game/tools/DisableOnPlayMode.h"
#include "game/tools/DontDestroyOnLoadObject.h"
#include "game/tools/DontDestroyOnLoadObjectSingle.h"
#include "game/tools/GameObjectExtensions.h"
#include "game/tools/PauseTracker.h"
#include "game/tools/RegisterToolsComponents.h"
#include "support/HeadlessEngine.h"

namespace gb::tools::test {
namespace {

using engine::scene::GameObject;
using engine::scene::Ref;

// Passes itself as the template argument, so the base knows the concrete type for which only one
// object may survive.
class MusicPlayer : public DontDestroyOnLoadObjectSingle<MusicPlayer> {};

class LifetimeBehavioursTest : public ::testing::Test {
protected:
    engine::scene::World& world() { return headless.world(); }
    // Compares addresses, as a scene is identified by the object itself and not by its name.
    bool Persistent(GameObject& object) { return &object.scene() == &world().persistentScene(); }
    // Unloads the arena, as a scene change does.
    void LeaveArena() {
        // The unload is asynchronous, so the step after it is needed before anything can be said
        // about the scene's objects.
        world().UnloadSceneAsync("Arena");
        headless.Step();
    }

    gb::test::HeadlessEngine headless;
    // Initialized from the engine above it, so the two members must keep this order.
    engine::scene::Scene& arena = headless.world().CreateScene("Arena");
};

TEST_F(LifetimeBehavioursTest, DontDestroyOnLoadObjectKeepsItsWholeTreeAcrossSceneChanges) {
    GameObject& root = world().CreateGameObject("Hud", &arena);
    GameObject& child = world().CreateGameObject("Counter", &arena);
    child.transform().SetParent(&root.transform(), false);
    Ref<GameObject> scenery = &world().CreateGameObject("Scenery", &arena);

    // The component sits on the child, yet the root has to move as well: the whole tree is carried
    // over, whichever of its objects asks for it.
    child.AddComponent<DontDestroyOnLoadObject>();
    EXPECT_TRUE(Persistent(root));
    EXPECT_TRUE(Persistent(child));

    // References that can be asked whether their target still exists; a plain C++ reference could
    // not be used after an unload.
    Ref<GameObject> rootRef = &root, childRef = &child;
    LeaveArena();
    EXPECT_FALSE(scenery.alive());
    EXPECT_TRUE(rootRef.alive());
    EXPECT_TRUE(childRef.alive());
}

TEST_F(LifetimeBehavioursTest, OnlyTheFirstSingleOfATypeSurvives) {
    Ref<GameObject> first = &world().CreateGameObject("MusicA", &arena);
    first->AddComponent<MusicPlayer>();
    EXPECT_TRUE(Persistent(*first));

    Ref<GameObject> second = &world().CreateGameObject("MusicB", &arena);
    second->AddComponent<MusicPlayer>();
    EXPECT_FALSE(Persistent(*second));
    EXPECT_TRUE(second.alive());  // removed at the end of the stage, not while waking

    headless.Step();
    EXPECT_FALSE(second.alive());
    EXPECT_TRUE(first.alive());

    LeaveArena();
    ASSERT_TRUE(first.alive());
    EXPECT_EQ(world().FindObjectsOfType<MusicPlayer>(true).size(), 1u);

    // Once the survivor is gone, a newcomer takes its place.
    world().DestroyImmediate(*first);
    // The arena was unloaded above, so its reference must not be used any more and the newcomer
    // needs a scene of its own.
    engine::scene::Scene& next = world().CreateScene("Garage");
    Ref<GameObject> third = &world().CreateGameObject("MusicC", &next);
    third->AddComponent<MusicPlayer>();
    headless.Step();
    ASSERT_TRUE(third.alive());
    EXPECT_TRUE(Persistent(*third));
}

TEST_F(LifetimeBehavioursTest, DisableOnPlayModeDeactivatesItsObjectAtOnce) {
    GameObject& gizmo = world().CreateGameObject("Gizmo", &arena);
    GameObject& icon = world().CreateGameObject("Icon", &arena);
    icon.transform().SetParent(&gizmo.transform(), false);

    gizmo.AddComponent<DisableOnPlayMode>();

    EXPECT_FALSE(gizmo.activeSelf());
    EXPECT_FALSE(icon.activeInHierarchy());
    // The child's own flag stays set; it is inactive only through its parent.
    EXPECT_TRUE(icon.activeSelf());
}

TEST_F(LifetimeBehavioursTest, AddOrGetComponentAddsOnlyWhenThereIsNoLiveOne) {
    GameObject& object = world().CreateGameObject("Car", &arena);
    PauseTracker& added = GameObjectExtensions::AddOrGetComponent<PauseTracker>(object);
    EXPECT_EQ(&GameObjectExtensions::AddOrGetComponent<PauseTracker>(object), &added);
    EXPECT_EQ(object.GetComponents<PauseTracker>().size(), 1u);

    // Taken before the destruction, since the plain reference may not be used afterwards.
    Ref<PauseTracker> old = &added;
    world().DestroyImmediate(added);
    PauseTracker& replacement = GameObjectExtensions::AddOrGetComponent<PauseTracker>(object);
    EXPECT_FALSE(old.alive());
    EXPECT_EQ(object.GetComponents<PauseTracker>(), std::vector<PauseTracker*>{&replacement});
}

TEST_F(LifetimeBehavioursTest, TemplatesCanNameTheToolComponents) {
    // Registration comes before the template is instantiated, because the template refers to its
    // components by name only.
    RegisterToolsComponents();
    for (const char* name : {"PauseTracker", "DontDestroyOnLoadObject", "DisableOnPlayMode"}) {
        EXPECT_NE(engine::scene::ComponentRegistry::Find(name), nullptr) << name;
    }

    engine::scene::Template source{"Tools", nlohmann::json::parse(R"({
        "name": "Services",
        "components": [{"type": "PauseTracker"}, {"type": "DontDestroyOnLoadObject"}],
        "children": [{"name": "EditorGrid", "components": [{"type": "DisableOnPlayMode"}]}]
    })")};
    GameObject& services = engine::scene::Instantiate(source, *world().activeScene());

    // The template was instantiated into the active scene, so being persistent here shows that the
    // component created from JSON did its work.
    EXPECT_TRUE(Persistent(services));
    ASSERT_NE(services.GetComponent<PauseTracker>(), nullptr);
    EXPECT_FALSE(services.transform().Find("EditorGrid")->gameObject().activeSelf());
    // Shows that the tracker made from the template hears the engine, not just that it exists.
    headless.engine->NotifyPause(true);
    EXPECT_TRUE(headless.log.Contains("Application paused <color=blue>True</color>"));
}

}  // namespace
}  // namespace gb::tools::test
