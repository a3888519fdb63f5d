/*
 * Checks that the no-ads flag survives a restart by launching the saves app three times on one
 * headless engine: a start with nothing saved, a run that writes the flag, and a run that reads it
 * back. The first two launches sit in their own scopes, so each app is gone before the next one
 * starts and the flag has to travel through the saved block.
 */
#include <gtest/gtest.h>

#include "game/ads/AdDisableSaveData.h"
#include "game/ads/AdDisabler.h"
#include "game/saves/SaveComponentTypes.h"
#include "support/HeadlessEngine.h"
#include "support/SavesApp.h"

namespace gb::ads::test {
namespace {

// Writes an "Ads" block the way a purchase of "no ads" would, so a later launch reads it from the file.
class AdsBlockWriter : public saves::SaveableComponent<AdDisableSaveData> {
public:
    using Interfaces = engine::di::Interfaces<engine::di::IInitializable>;
    void Inject(engine::di::Injector& in) { SaveableComponent::Inject(in); }
    AdDisableSaveData Serialize() const override {
        AdDisableSaveData save;
        save.ShouldDisable = true;
        return save;
    }
    // Loaded data is ignored, so this writer serializes true whatever was stored before.
    void Deserialize(const AdDisableSaveData&, engine::serial::UtcDateTime) override {}
    void Write() { ScheduleSave(); }
};

class AdDisablerTest : public ::testing::Test {
protected:
    AdDisablerTest() { saves::SaveComponentTypes::Register<AdDisableSaveData>(); }

    template <class Saveable>
    std::unique_ptr<gb::test::SavesApp> Launch() {
        gb::test::SavesApp::Options options;
        options.bindings = [](engine::di::Container& c) { c.BindInterfacesAndSelfTo<Saveable>().AsSingle(); };
        auto app = std::make_unique<gb::test::SavesApp>(*host.engine, std::move(options));
        app->Start();
        host.Step(5);
        EXPECT_TRUE(app->StartedUp());
        return app;
    }

    gb::test::HeadlessEngine host;
};

TEST_F(AdDisablerTest, AFirstStartShowsAdsAndTheSavedFlagTurnsThemOffAfterARestart) {
    {
        auto app = Launch<AdDisabler>();
        EXPECT_FALSE(app->Get<AdDisabler>().ShouldDisableAds());
        EXPECT_FALSE(app->Get<AdDisabler>().Serialize().ShouldDisable);
    }
    {
        auto app = Launch<AdsBlockWriter>();
        app->Get<AdsBlockWriter>().Write();
        // Write only schedules the save, so a frame runs and the saves are flushed before the
        // scope destroys the app.
        host.Step();
        app->FlushSaves();
    }
    auto app = Launch<AdDisabler>();
    EXPECT_TRUE(app->Get<AdDisabler>().ShouldDisableAds());
    EXPECT_TRUE(app->Get<AdDisabler>().Serialize().ShouldDisable);
}

}  // namespace
}  // namespace gb::ads::test
