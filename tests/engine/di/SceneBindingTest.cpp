// Bindings and helpers that reach into the scene: settings assets, new components,
// templates and pooled template copies, all injected before anything wakes.
#include <gtest/gtest.h>

#include <fstream>

#include "engine/core/Error.h"
#include "engine/di/Container.h"
#include "engine/di/GameObjectPool.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Resources.h"
#include "engine/scene/World.h"
#include "support/HeadlessEngine.h"

namespace gb::engine::di {

// The assets are looked up by this type's name, so renaming it means renaming the JSON files too.
// A field missing from the JSON keeps the value given here.
struct RaceSettings {
    int laps = 1;
    float grip = 0.5f;
    template <class V>
    static void Reflect(V& v) {
        // Ties each JSON key to its field.
        v("laps", &RaceSettings::laps);
        v("grip", &RaceSettings::grip);
    }
};

struct Announcer {
    std::string line = "go";
};

// Writes what it had at each point of its life.
struct Racer : scene::Behaviour {
    // Stays null until injection, so waking too early would show up as "Awake with nothing".
    Announcer* announcer = nullptr;
    std::vector<std::string> seen;
    void Inject(Injector& in) override { in(announcer); }
    void Awake() override { seen.push_back(std::string("Awake with ") + (announcer ? announcer->line : "nothing")); }
    void OnEnable() override { seen.push_back("OnEnable"); }
    void OnDisable() override { seen.push_back("OnDisable"); }
};

namespace {

class SceneBindingTest : public ::testing::Test {
protected:
    SceneBindingTest() {
        // The Car template names its component as the text "Racer", so the type has to be
        // registered before the template is loaded.
        scene::ComponentRegistry::Register<Racer>();
        // Leaves out grip on purpose, so a test can see the default of 0.5 survive.
        Asset("Settings/RaceSettings.json", R"({"laps": 3})");
        Asset("Tuning/RaceSettings.json", R"({"laps": 5, "grip": 0.9})");
        Asset("Prefabs/Car.json", R"({"name": "Car", "children": [
            {"name": "Driver", "components": [{"type": "Racer"}]}]})");
        container.Bind<Announcer>().AsSingle();
    }
    // Creates the folders first, because a file stream doesn't. The stream is a temporary, so the
    // file is closed and complete when the statement ends.
    void Asset(const std::string& path, const std::string& text) {
        std::filesystem::create_directories((assets.path() / path).parent_path());
        std::ofstream(assets.path() / path) << text;
    }
    scene::World& world() { return host.world(); }

    test::TempDir assets;
    // The order of these members matters: the host needs the asset folder, and the scene and the
    // container need the host's world. They are destroyed in reverse, the container first.
    test::HeadlessEngine host{assets.path()};
    scene::Scene& scene = host.world().CreateScene("Main");
    Container container{Containers::Of(host.world())};
};

TEST_F(SceneBindingTest, FromResourceSettingsReadsTheAssetNamedAfterTheType) {
    container.Bind<RaceSettings>().FromResourceSettings();
    container.Start();  // non-lazy: read at start
    auto& settings = container.Resolve<RaceSettings>();
    EXPECT_EQ(settings.laps, 3);
    EXPECT_EQ(settings.grip, 0.5f);
    // Shared as one object although the binding doesn't say AsSingle.
    EXPECT_EQ(&settings, &container.Resolve<RaceSettings>());

    // Never started, so this also shows that the settings can be read on demand. The folder given
    // replaces the default one, Settings.
    Container tuned;
    tuned.Bind<RaceSettings>().FromResourceSettings("Tuning");
    EXPECT_EQ(tuned.Resolve<RaceSettings>().laps, 5);
}

TEST_F(SceneBindingTest, FromResourceSettingsFailsAtStartWhenTheAssetIsMissing) {
    Container missing;
    missing.Bind<RaceSettings>().FromResourceSettings("Nowhere");
    try {
        // Nothing asks for the settings here. Start alone reads them, so a missing asset is
        // noticed at once and not at first use.
        missing.Start();
        ADD_FAILURE() << "no error";
    } catch (const InvalidOperationError& e) {
        EXPECT_STREQ(e.what(), "Settings asset Nowhere/RaceSettings wasn't found");
    }
}

TEST_F(SceneBindingTest, FromNewComponentOnNewGameObjectInjectsBeforeAwake) {
    container.Bind<Racer>().FromNewComponentOnNewGameObject().AsSingle();
    Racer& racer = container.Resolve<Racer>();
    // The announcer's line in the first entry proves that injection came before Awake.
    EXPECT_EQ(racer.seen, (std::vector<std::string>{"Awake with go", "OnEnable"}));
    EXPECT_EQ(racer.gameObject().name(), "Racer");
    EXPECT_EQ(&racer.gameObject().scene(), &scene);
    EXPECT_TRUE(racer.gameObject().activeInHierarchy());
}

TEST_F(SceneBindingTest, AFailedInjectionLeavesNoObjectBehind) {
    Container empty;  // no Announcer
    empty.Bind<Racer>().FromNewComponentOnNewGameObject().AsSingle();
    EXPECT_THROW(empty.Resolve<Racer>(), InvalidOperationError);
    // The object is created before its component can be injected, so the failure has to take it
    // away again.
    EXPECT_EQ(scene.objectCount(), 0u);
    EXPECT_EQ(world().FindObjectOfType<Racer>(true), nullptr);
}

TEST_F(SceneBindingTest, InstantiatePrefabInjectsEveryBehaviourBeforeAwake) {
    scene::GameObject& car = container.InstantiatePrefab("Prefabs/Car");
    // Racer sits on the child Driver and not on the root, so injection has to reach down through
    // the whole copy.
    auto* racer = car.GetComponentInChildren<Racer>();
    ASSERT_NE(racer, nullptr);
    EXPECT_EQ(racer->seen, (std::vector<std::string>{"Awake with go", "OnEnable"}));
    EXPECT_EQ(&car.scene(), &scene);
    EXPECT_THROW(container.InstantiatePrefab("Prefabs/Missing"), InvalidOperationError);

    container.Bind<Racer>().FromResourcePrefab("Prefabs/Car").AsSingle();
    // The binding makes a copy of its own and returns the Racer found inside it, not the one from
    // the copy above.
    Racer& bound = container.Resolve<Racer>();
    EXPECT_NE(&bound, racer);
    EXPECT_EQ(bound.seen.front(), "Awake with go");
}

TEST_F(SceneBindingTest, GameObjectPoolHidesReturnedCopiesAndShowsSpawnedOnes) {
    scene::GameObject& holder = world().CreateGameObject("Pool");
    // Copies made under an inactive parent don't wake, which lets the pool prepare them ahead of
    // time.
    holder.SetActive(false);
    scene::GameObject& track = world().CreateGameObject("Track");
    GameObjectPool pool(container, scene::Resources::LoadTemplate("Prefabs/Car"), {.initialSize = 1},
                        &holder.transform());
    EXPECT_EQ(pool.pool().NumInactive(), 1);
    EXPECT_EQ(world().FindObjectsOfType<Racer>().size(), 0u);  // under the hidden holder

    // Moving the copy under the active track is what wakes it. The two entries checked below are
    // its first, so nothing ran while it was waiting in the pool.
    scene::GameObject& car = pool.Spawn(&track.transform());
    auto* racer = car.GetComponentInChildren<Racer>();
    ASSERT_NE(racer, nullptr);
    EXPECT_TRUE(car.activeInHierarchy());
    EXPECT_EQ(car.transform().parent(), &track.transform());
    EXPECT_EQ(racer->seen, (std::vector<std::string>{"Awake with go", "OnEnable"}));

    pool.Despawn(car);
    EXPECT_FALSE(car.activeInHierarchy());
    // A returned copy goes back under the holder, so it stays hidden until it is spawned again.
    EXPECT_EQ(car.transform().parent(), &holder.transform());
    EXPECT_EQ(racer->seen.back(), "OnDisable");
    EXPECT_EQ(&pool.Spawn(), &car);  // reused
    EXPECT_EQ(pool.pool().NumTotal(), 1);
}

TEST_F(SceneBindingTest, GameObjectPoolNeedsATemplate) {
    // The missing template is refused in the constructor, although two copies were asked for.
    EXPECT_THROW(GameObjectPool(container, nullptr, {.initialSize = 2}), ArgumentError);
}

}  // namespace
}  // namespace gb::engine::di
