/*
 * Gives the level tests a fixture that can start the game several times over one data folder.
 * Start turns a LevelData into container bindings, starts an application, runs one frame and hands
 * the application to the test. Progress reaches the disk through WriteRequestedSave, and
 * StoredBlock reads the file back without asking the application. The engine host belongs to the
 * fixture and outlives each application, so its clock, log and data folder carry over from one
 * start to the next.
 */
#pragma once
// The level services in a running application container, with the real saves and wallet modules,
// over a level configuration each test chooses. Levels are built by a small builder that does what
// the arena builder does except loading arenas.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "engine/di/Container.h"
#include "engine/di/SignalBus.h"
#include "engine/scene/Resources.h"
#include "game/levels/AttemptProvider.h"
#include "game/levels/ILevelBuilder.h"
#include "game/levels/LastAttemptSave.h"
#include "game/levels/LevelBasedConfigs.h"
#include "game/levels/LevelConfigProvider.h"
#include "game/levels/LevelProvider.h"
#include "game/levels/LevelReadyToStart.h"
#include "game/levels/LevelSave.h"
#include "game/levels/LevelStateTracker.h"
#include "game/levels/LevelWeaponProvider.h"
#include "game/levels/LevelsSettingsConfig.h"
#include "game/levels/PrepareLevel.h"
#include "game/levels/TimeCounter.h"
#include "game/levels/TimeCounterController.h"
#include "game/levels/UserDataProvider.h"
#include "game/levels/UserSave.h"
#include "game/saves/SaveComponentTypes.h"
#include "game/saves/SaveEncryptionSettings.h"
#include "game/saves/SavePacker.h"
#include "game/signals/LevelCompleted.h"
#include "game/signals/LevelCompleting.h"
#include "game/signals/LevelFailed.h"
#include "game/signals/LevelFailing.h"
#include "game/signals/LevelRestarting.h"
#include "game/signals/LevelStarted.h"
#include "game/signals/ProcessFail.h"
#include "game/signals/SkippingHome.h"
#include "game/signals/SwitchingToGame.h"
#include "game/signals/SwitchingToHome.h"
#include "game/signals/TrackLevelCompliting.h"
#include "support/HeadlessEngine.h"
#include "support/SavesApp.h"

namespace gb::levels::test {

// Builds a level from the order and the configuration, without an arena; remembers what it built.
class TestLevelBuilder : public ILevelBuilder {
public:
    // Both pointers are borrowed from the container, so the builder must not be used after the
    // application is gone.
    void Inject(engine::di::Injector& in) { in(configs_)(configProvider_); }

    // Takes the id from the order, then the configuration for that id. Either step may throw, and
    // the error passes to the caller unchanged, which is what the tests for impossible levels rely
    // on.
    Level BuildLevel(std::int32_t levelNumber) override {
        const OrderedLevel ordered = configs_->LevelsOrder->GetLevelOrder(levelNumber);
        Level level{levelNumber, configProvider_->GetConfigFor(ordered.LevelId), nullptr};
        // The order decides what is a tutorial. ConfigsFor writes false for each level, so without
        // this line t1 and t2 would not be marked.
        level.Config.IsTutorial = ordered.IsTutorial;
        // Recorded only after both lookups have succeeded, so a level that could not be built does
        // not appear.
        built.push_back(levelNumber);
        return level;
    }

    // Level numbers in the order they were built, repeats included. A test that counts only its
    // own builds clears it first.
    std::vector<std::int32_t> built;

private:
    LevelBasedConfigs* configs_ = nullptr;
    ILevelConfigProvider* configProvider_ = nullptr;
};

// The configuration a test plays with.
struct LevelData {
    StraightLevelsOrder order;
    std::vector<LevelConfig> levels;
    // Empty unless a test fills it, so by default no level grants an item.
    LevelWeaponConfig rewards;
};

// Keeps the order of the ids and makes one configuration for each: "c" becomes {"c", "Area_c",
// false}.
inline std::vector<LevelConfig> ConfigsFor(const std::vector<std::string>& ids) {
    std::vector<LevelConfig> configs;
    for (const auto& id : ids) configs.push_back(LevelConfig{id, "Area_" + id, false});
    return configs;
}

// Tutorial t1, t2, then a, b, c, d, cycling from b: levels 1-10 are t1 t2 a b c d b c d b.
inline LevelData ExampleLevels() {
    LevelData data;
    data.order.TutorialLevelsOrder = {"t1", "t2"};
    data.order.MainLevelsOrder = {"a", "b", "c", "d"};
    data.order.CyclingEnabled = true;
    // Counts main levels from 1, so 2 means b; the tutorial levels are not part of the count.
    data.order.CyclingStartNumber = 2;
    data.levels = ConfigsFor({"t1", "t2", "a", "b", "c", "d"});
    return data;
}

class LevelsTest : public ::testing::Test {
protected:
    // The save types are registered before any Start, so the saved blocks have a known type when
    // the application loads them. This runs for each test, so registering a type again has to be
    // harmless.
    LevelsTest() {
        saves::SaveComponentTypes::Register<LevelSave>();
        saves::SaveComponentTypes::Register<LastAttemptSave>();
        saves::SaveComponentTypes::Register<UserSave>();
    }

    // A start of the game over this test's data folder; `more` adds the test's own bindings.
    std::unique_ptr<gb::test::SavesApp> Start(LevelData data = ExampleLevels(),
                                              std::function<void(engine::di::Container&)> more = {}) {
        gb::test::SavesApp::Options options;
        // The lambda owns the data and the extra bindings, so it does not depend on the parameters
        // of Start staying alive.
        options.bindings = [data = std::move(data), more = std::move(more)](engine::di::Container& c) {
            // Each start makes its own configuration objects from the data, so what a test changes
            // in one application does not leak into the next.
            auto configs = std::make_shared<LevelBasedConfigs>();
            configs->LevelsOrder = data.order;
            configs->LevelConfigs = data.levels;
            c.Bind<LevelBasedConfigs>().FromInstance(configs);
            auto settings = std::make_shared<LevelsSettingsConfig>();
            settings->LevelWeaponConfig = data.rewards;
            c.Bind<LevelsSettingsConfig>().FromInstance(settings);

            // Interface and class lead to one instance, so a test that asks for TestLevelBuilder
            // sees the builds the level provider asked for.
            c.Bind<ILevelBuilder, TestLevelBuilder>().To<TestLevelBuilder>().AsSingle();
            c.BindInterfacesTo<LevelProvider>().AsSingle();
            c.Bind<ILevelConfigProvider>().To<LevelConfigProvider>().AsSingle();
            c.BindInterfacesTo<LevelStateTracker>().AsSingle();
            c.BindInterfacesTo<TimeCounterController>().AsSingle();
            // Transient where the services around it are single: each request gets a counter of
            // its own.
            c.Bind<ITimeCounter>().To<TimeCounter>().AsTransient();
            c.BindInterfacesTo<AttemptProvider>().AsSingle();
            c.Bind<ILevelWeaponProvider>().To<LevelWeaponProvider>().AsSingle().NonLazy();
            c.BindInterfacesAndSelfTo<UserDataProvider>().AsSingle();
            DeclareLevelSignals(c.Resolve<engine::di::SignalBus>());
            // Runs last, when the level services are bound and the signals declared. The check is
            // needed because calling an empty std::function throws.
            if (more) more(c);
        };
        auto app = std::make_unique<gb::test::SavesApp>(*host.engine, options);
        app->Start();
        // One frame has already passed when the test receives the application, so time measured
        // from start-up includes an extra 1/60 second.
        host.Step();
        // Reports a failed start-up but still returns the application, so the test goes on.
        EXPECT_TRUE(app->StartedUp());
        return app;
    }

    static void DeclareLevelSignals(engine::di::SignalBus& bus) {
        bus.DeclareSignal<flow::SwitchingToHome>();
        bus.DeclareSignal<flow::PrepareLevel>();
        bus.DeclareSignal<flow::LevelReadyToStart>();
        bus.DeclareSignal<flow::SkippingHome>();
        bus.DeclareSignal<flow::SwitchingToGame>();
        bus.DeclareSignal<flow::LevelStarted>();
        bus.DeclareSignal<flow::LevelCompleting>();
        bus.DeclareSignal<flow::LevelCompleted>();
        bus.DeclareSignal<flow::ProcessFail>();
        bus.DeclareSignal<flow::LevelRestarting>();
        bus.DeclareSignal<flow::LevelFailing>();
        bus.DeclareSignal<flow::LevelFailed>();
        bus.DeclareSignal<flow::TrackLevelCompliting>();
    }

    // A signal without content is fired by naming its type, as in Fire<flow::LevelStarted>(app),
    // because the default argument cannot be used to deduce it. A signal that carries a level is
    // passed in.
    template <class TSignal>
    static void Fire(gb::test::SavesApp& app, const TSignal& signal = {}) {
        app.Get<engine::di::SignalBus>().Fire(signal);
    }

    // Lets the frame's save request reach "save.dat".
    void WriteRequestedSave(gb::test::SavesApp& app) {
        // The frame must come first: it lets the save request through, and only then is there
        // something for the flush to write.
        host.Step();
        app.FlushSaves();
    }

    // A block of "save.dat" (null when the file or the block is missing).
    nlohmann::json StoredBlock(std::string_view name) {
        // Opened as binary because the content is packed bytes, which newline translation on some
        // platforms would damage.
        std::ifstream in(host.data / "save.dat", std::ios::binary);
        if (!in) return nullptr;
        std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        auto settings =
            engine::scene::Resources::Load<saves::SaveEncryptionSettings>(saves::SaveEncryptionSettings::kSettingsPath);
        auto document = saves::SavePacker(*settings).Unpack(bytes);
        const nlohmann::json* block = document->Find(name);
        // Returns a copy, since the block belongs to the document, which is destroyed when this
        // method returns.
        return block ? *block : nlohmann::json();
    }

    // Applications hold a reference to this host's engine. As locals of the test body they are
    // destroyed before the fixture and its host.
    gb::test::HeadlessEngine host;
};

}  // namespace gb::levels::test
