/*
 * Shows how a component in a scene becomes a service that the containers can resolve. A view
 * registers when it is created, the newest live one wins, and a destroyed one stops resolving.
 * Most tests use the fixture's level parent; the last one builds its own scenes to cover views
 * added without a container's help.
 */
#include "game/arena/ArenaFixture.h"
#include "engine/di/SceneContext.h"
#include "game/tools/InjectableView.h"

namespace gb::arena::testing {
namespace {
using engine::scene::Ref;

// A service made after the scene, as commands are.
struct ArenaUser {
    // Filled by injection, so it shows what a newly made service receives.
    PrefabLevelParent* parent = nullptr;
    void Inject(engine::di::Injector& in) { in(parent); }
};

using InjectableViewTest = ArenaTest;

TEST_F(InjectableViewTest, TheSceneViewIsAnApplicationService) {
    // The parent was created through the scene's container, yet the application's container finds
    // it too.
    EXPECT_EQ(app->TryResolve<PrefabLevelParent>(), parent);
    EXPECT_EQ(gameScene->TryResolve<PrefabLevelParent>(), parent);
    EXPECT_EQ(app->Instantiate<ArenaUser>()->parent, parent);
}

TEST_F(InjectableViewTest, ADestroyedViewResolvesToNothingAndTheNextOneTakesOver) {
    Ref<PrefabLevelParent> first = parent;
    parent->gameObject().world().Destroy(parent->gameObject());
    host->Step();
    ASSERT_FALSE(first.alive());
    EXPECT_EQ(app->TryResolve<PrefabLevelParent>(), nullptr);
    // TryResolve gives null for a missing view, but an injected dependency is required, so
    // building the object throws and names both types.
    EXPECT_EQ(MessageOf<InvalidOperationError>([&] { app->Instantiate<ArenaUser>(); }),
              "Unable to resolve 'PrefabLevelParent' while building object with type 'ArenaUser'");

    PrefabLevelParent& second = CreateLevelParent();
    EXPECT_EQ(app->TryResolve<PrefabLevelParent>(), &second);
}

TEST_F(InjectableViewTest, TheNewestLiveViewIsTheOneGiven) {
    // The first parent is still alive here; having two is allowed and logs no warning.
    PrefabLevelParent& second = CreateLevelParent();
    EXPECT_EQ(app->TryResolve<PrefabLevelParent>(), &second);
    EXPECT_EQ(host->log.Count(engine::core::LogLevel::Warning), 0u);
}

class ProbeView : public tools::InjectableView<ProbeView> {};

TEST(InjectableViewWithoutInjectionTest, AViewAddedByHandAsksItsScenesContainer) {
    test::HeadlessEngine host;
    auto& world = host.world();
    auto& scene = world.CreateScene("Room");
    auto& context = world.CreateGameObject("SceneContext", &scene).AddComponent<engine::di::SceneContext>();
    // The context must run before the probe is added, because the probe looks for the container of
    // its scene.
    context.Run();

    auto& probe = world.CreateGameObject("Probe", &scene).AddComponent<ProbeView>();
    EXPECT_EQ(context.container()->TryResolve<ProbeView>(), &probe);

    // Without a container the view logs a message instead of throwing, and the probe registered in
    // the other scene stays in place.
    auto& elsewhere = world.CreateScene("NoContainer");
    world.CreateGameObject("Stray", &elsewhere).AddComponent<ProbeView>();
    EXPECT_TRUE(host.log.ContainsPart("ProbeView has no container to register in"));
    EXPECT_EQ(context.container()->TryResolve<ProbeView>(), &probe);
}

}  // namespace
}  // namespace gb::arena::testing
