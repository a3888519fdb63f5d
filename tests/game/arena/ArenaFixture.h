/*
 * Builds a small but complete game around the arena code for tests: a headless engine over a
 * temporary assets folder, an application container, a child container for the game scene, and one
 * level parent living in that scene. SetUp goes from files to engine to bindings to scene objects,
 * and each stage relies on the one before. Tests then drive levels through Prepare, Play and Win,
 * which move the level provider, fire signals on the shared bus and step the engine once so that
 * queued work is finished before they look at the result.
 */
#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Error.h"
#include "engine/di/Container.h"
#include "engine/di/SignalBus.h"
#include "engine/physics/RegisterPhysicsComponents.h"
#include "engine/render/RegisterRenderComponents.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Resources.h"
#include "engine/scene/World.h"
#include "engine/serial/Json.h"
#include "game/arena/ILevelViewProvider.h"
#include "game/arena/LevelCustomizationSettings.h"
#include "game/arena/LevelViewProvider.h"
#include "game/arena/PrefabArea.h"
#include "game/arena/PrefabAreaFactory.h"
#include "game/arena/PrefabLevelBuilder.h"
#include "game/arena/PrefabLevelParent.h"
#include "game/arena/PrefabLevelsValidator.h"
#include "game/arena/RegisterArenaComponents.h"
#include "game/arenabounds/CreaturesToHoldInBounds.h"
#include "game/arenabounds/InvertedMeshCollider.h"
#include "game/arenabounds/RoundBounds.h"
#include "game/arenabounds/RoundWall.h"
#include "game/levels/ILevelProvider.h"
#include "game/levels/LevelBasedConfigs.h"
#include "game/levels/LevelConfigProvider.h"
#include "game/levels/LevelReadyToStart.h"
#include "game/levels/LevelStateTracker.h"
#include "game/levels/PrepareLevel.h"
#include "game/signals/LevelCompleted.h"
#include "game/signals/LevelCompleting.h"
#include "game/signals/LevelFailed.h"
#include "game/signals/LevelFailing.h"
#include "game/signals/LevelStarted.h"
#include "game/spawning/CharacterViewsProvider.h"
#include "support/EngineContainer.h"
#include "support/HeadlessEngine.h"

namespace gb::arena::testing {

// The message of the E that `action` throws; a failure when it throws none.
template <class E, class F>
std::string MessageOf(F&& action) {
    // Only an E, or a type derived from it, is turned into a message. An exception of another type
    // passes through and fails the calling test by itself.
    try {
        action();
    } catch (const E& e) {
        return e.what();
    }
    // This failure doesn't stop the test. The empty string returned next lets the caller's
    // comparison run and report as well.
    ADD_FAILURE() << "nothing was thrown";
    return {};
}

// The player's progress without the save: moving builds the level through the bound builder.
class InMemoryLevelProvider : public levels::ILevelProvider {
public:
    void Inject(engine::di::Injector& in) { in(builder_); }

    std::int32_t CurrentLevelNumber() const override { return number_; }
    const levels::Level& CurrentLevel() const override {
        // Number 1 is reported from the start, but no level exists until the first move, so
        // reading it earlier throws. For the same reason a first MoveToNext builds level 2, not
        // level 1.
        if (!level_) throw InvalidOperationError("No level was built");
        return *level_;
    }
    void MoveToNext() override { MoveTo(number_ + 1); }
    void MoveTo(std::int32_t levelNumber) override {
        // Build before storing the number: when the builder throws, both the old level and the old
        // number stay, so the two still agree.
        level_ = builder_->BuildLevel(levelNumber);
        number_ = levelNumber;
    }
    // Builds a separate level and leaves the current one alone.
    levels::Level GetLevelByNumber(std::int32_t levelNumber) override { return builder_->BuildLevel(levelNumber); }

private:
    levels::ILevelBuilder* builder_ = nullptr;
    std::int32_t number_ = 1;
    std::optional<levels::Level> level_;
};

// A game scene with a PrefabLevelParent, over an application container with the arena services,
// the real level configuration and state tracker, and the shipped arenas copied into a private
// assets folder that a test may add to (before SetUp, from a derived fixture's WriteAssets).
//
// Level order of the fixture: 1 Tutorial_1 (Meadow), 2-4 Meadow_1..3, 5 Desert_1, 6 Snow_1,
// 7 Volcano_1 and on.
class ArenaTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Copying comes first so that WriteAssets can overwrite or delete shipped files, and both
        // come before the engine opens the folder.
        CopyShippedAssets();
        WriteAssets();
        host = std::make_unique<test::HeadlessEngine>(assets.path());
        app = std::make_unique<test::EngineContainer>(*host);
        // As a child of the application container, the scene's container can resolve what is bound
        // there.
        gameScene = std::make_unique<engine::di::Container>(app.get());
        // Component types must be registered before a template is instantiated, because templates
        // name them as text, such as "PrefabLevelParent".
        RegisterArenaComponents();
        engine::scene::ComponentRegistry::Register<RoundBounds>();
        engine::scene::ComponentRegistry::Register<InvertedMeshCollider>();
        engine::scene::ComponentRegistry::Register<RoundWall>();
        engine::render::RegisterRenderComponents();
        engine::physics::RegisterPhysicsComponents();
        game = &host->world().CreateScene("Game");
        host->world().SetActiveScene(*game);

        BindServices();
        app->Start();
        gameScene->Start();
        // Needs both containers started and the scene active, since the parent is instantiated
        // through the scene's container.
        parent = &CreateLevelParent();
        host->Step();  // the parent's first frame
    }

    // Files a test needs besides the shipped ones; runs before the engine starts.
    virtual void WriteAssets() {}

    void WriteAsset(const std::string& path, const std::string& text) {
        // Creates missing folders first, because a file stream doesn't. An existing file is
        // replaced, and the temporary stream closes at the end of its statement, so the text is on
        // disk on return.
        std::filesystem::create_directories((assets.path() / path).parent_path());
        std::ofstream(assets.path() / path) << text;
    }

    // The fixture's level order and configurations, as configuration would fill them.
    virtual void Configure(levels::LevelBasedConfigs& configs) {
        // Tutorials are counted before main levels: number 5 is one tutorial plus the fourth main
        // entry, Desert_1. The tutorial flags below contradict this order on purpose, false for
        // Tutorial_1 and true for Meadow_1, so a test can tell which source wins.
        configs.LevelsOrder = engine::serial::FromJson<levels::StraightLevelsOrder>(nlohmann::json::parse(R"({
            "TutorialLevelsOrder": ["Tutorial_1"],
            "MainLevelsOrder": ["Meadow_1", "Meadow_2", "Meadow_3", "Desert_1", "Snow_1", "Volcano_1"]})"));
        configs.LevelConfigs = std::vector<levels::LevelConfig>{
            {"Tutorial_1", "Area_Meadow", false}, {"Meadow_1", "Area_Meadow", true}, {"Meadow_2", "Area_Meadow", false},
            {"Meadow_3", "Area_Meadow", false},   {"Desert_1", "Area_Desert", false}, {"Snow_1", "Area_Snow", false},
            {"Volcano_1", "Area_Volcano", false}};
    }

    PrefabLevelParent& CreateLevelParent() {
        engine::scene::Template source{"LevelParent", nlohmann::json::parse(R"({"name": "LevelParent",
            "components": [{"type": "PrefabLevelParent"}]})")};
        return *gameScene->InstantiatePrefab(source).GetComponent<PrefabLevelParent>();
    }

    // What the flow does to prepare a level: the level provider moves to it, PrepareLevel has the
    // arena shown and the level view found, then the level is ready.
    void Prepare(std::int32_t levelNumber) {
        // The level is then read by reference from the provider, whose stored level the next move
        // overwrites. SetLevel has to precede FindLevelView, which throws while there is no arena.
        // The closing step completes the destruction of a replaced arena, so counts and liveness
        // checks are settled on return.
        levelProvider().MoveTo(levelNumber);
        const levels::Level& level = levelProvider().CurrentLevel();
        bus().Fire(flow::PrepareLevel{level});
        parent->SetLevel(level);
        app->Resolve<ILevelViewProvider>().FindLevelView();
        bus().Fire(flow::LevelReadyToStart{level});
        host->Step();
    }
    void Play() {
        // From this signal on the shown arena counts as used, and the next Prepare replaces it.
        bus().Fire(flow::LevelStarted{});
        host->Step();
    }
    void Win() {
        bus().Fire(flow::LevelCompleting{});
        bus().Fire(flow::LevelCompleted{});
        host->Step();
    }

    engine::di::SignalBus& bus() { return app->Resolve<engine::di::SignalBus>(); }
    levels::ILevelProvider& levelProvider() { return app->Resolve<levels::ILevelProvider>(); }
    PrefabLevelBuilder& builder() { return app->Resolve<PrefabLevelBuilder>(); }
    // Searches the whole world, not just below the parent, so a leftover arena anywhere is
    // counted. An arena removed in the current frame may still be included until the next step.
    int ArenasInScene() const { return int(host->world().FindObjectsOfType<PrefabArea>(true).size()); }

    // Members are destroyed in reverse order of declaration: the scene's container goes before the
    // application's, both before the engine, and the folder last. Keep that order when adding
    // members.
    test::TempDir assets;
    std::unique_ptr<test::HeadlessEngine> host;
    engine::scene::Scene* game = nullptr;
    std::unique_ptr<test::EngineContainer> app;
    std::unique_ptr<engine::di::Container> gameScene;
    // Shared with the container, so a test can change the configuration after SetUp and the
    // services see it.
    std::shared_ptr<levels::LevelBasedConfigs> configs = std::make_shared<levels::LevelBasedConfigs>();
    // Owned by its scene; the pointer dangles once a test destroys the object.
    PrefabLevelParent* parent = nullptr;

private:
    void CopyShippedAssets() {
        namespace fs = std::filesystem;
        auto shipped = test::HeadlessEngine::DefaultAssets();
        // Working on copies lets tests delete or rewrite assets without touching the shipped ones.
        for (const char* folder : {"Levels", "Models"})
            fs::copy(shipped / folder, assets.path() / folder, fs::copy_options::recursive);
        fs::create_directories(assets.path() / "Settings");
        for (const char* settings : {"Settings/LevelCustomizationSettings.json", "Settings/Layers.json"})
            fs::copy_file(shipped / settings, assets.path() / settings);
    }

    void BindServices() {
        app->Bind<engine::di::SignalBus>().AsSingle();
        // The bus is resolved at once so that the signals are declared before a service or a test
        // uses them.
        auto& signals = app->Resolve<engine::di::SignalBus>();
        signals.DeclareSignal<flow::PrepareLevel>();
        signals.DeclareSignal<flow::LevelReadyToStart>();
        signals.DeclareSignal<flow::LevelStarted>();
        signals.DeclareSignal<flow::LevelCompleting>();
        signals.DeclareSignal<flow::LevelFailing>();
        signals.DeclareSignal<flow::LevelCompleted>();
        signals.DeclareSignal<flow::LevelFailed>();
        Configure(*configs);
        app->Bind<levels::LevelBasedConfigs>().FromInstance(configs);
        // Both types lead to one builder, so the areas a test gets through builder() are the ones
        // the level provider's levels carry.
        app->Bind<levels::ILevelBuilder, PrefabLevelBuilder>().To<PrefabLevelBuilder>().AsSingle();
        app->Bind<levels::ILevelProvider>().To<InMemoryLevelProvider>().AsSingle();
        app->Bind<levels::ILevelConfigProvider>().To<levels::LevelConfigProvider>().AsSingle();
        app->Bind<levels::ILevelsValidator>().To<PrefabLevelsValidator>().AsSingle();
        app->BindInterfacesTo<levels::LevelStateTracker>().AsSingle();
        app->Bind<PrefabAreaFactory>().AsSingle();
        // Read from the settings file in the private folder, which a derived fixture can replace
        // in WriteAssets.
        app->Bind<LevelCustomizationSettings>().FromResourceSettings();
        app->Bind<ILevelViewProvider>().To<LevelViewProvider>().AsSingle();
        // What the arena's bounds hold in.
        app->BindInterfacesAndSelfTo<spawning::CharacterViewsProvider>().AsSingle();
        app->Bind<CreaturesToHoldInBounds>().AsSingle();
    }
};

}  // namespace gb::arena::testing
