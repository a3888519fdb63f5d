// Save injection: which injector serves which saveable, and the set-up errors it reports.
#include <gtest/gtest.h>

#include <filesystem>

#include "game/saves/ISaveInjector.h"
#include "game/saves/SaveablesRegistry.h"
#include "game/saves/TestSaveables.h"
#include "support/HeadlessEngine.h"
#include "support/SavesApp.h"

namespace gb::saves::test {
namespace {

using engine::core::LogLevel;

// A block class nobody registered.
struct UnlistedSave : ISaveComponent {
    static constexpr std::string_view SaveComponentName = "Unlisted";
    int value = 0;
    template <class V>
    static void Reflect(V& v) {
        // The visitor gets the stored name together with the member pointer, so one function
        // describes the field for both reading and writing.
        v("value", &UnlistedSave::value);
    }
};

class SaveInjectionTest : public ::testing::Test {
protected:
    SaveInjectionTest() { RegisterTestBlocks(); }

    // Adds the event log that the keepers need to whatever a test binds. The bindings are captured
    // by value because the returned options are used after this call has ended.
    gb::test::SavesApp::Options With(std::function<void(engine::di::Container&)> bindings) {
        gb::test::SavesApp::Options options;
        options.bindings = [bindings](engine::di::Container& c) {
            c.Bind<EventLog>().AsSingle();
            bindings(c);
        };
        return options;
    }

    gb::test::HeadlessEngine host;
};

TEST_F(SaveInjectionTest, EveryBlockClassGetsOneInjectorAndADuplicateIsIgnored) {
    gb::test::SavesApp app(
        *host.engine, With([](engine::di::Container& c) { c.BindInterfacesAndSelfTo<ProgressKeeper>().AsSingle(); }));
    // The report is already in the log here, before Start(): the injectors are registered while
    // the application is being built.
    const auto info = host.log.Texts(LogLevel::Info);
    auto report =
        std::find_if(info.begin(), info.end(), [](auto& line) { return line.starts_with("Register saves:\n"); });
    // Stops the test if the report is missing, since the lines below dereference the iterator.
    ASSERT_NE(report, info.end());
    EXPECT_NE(report->find("ProgressSave save are successfully registed\n"), std::string::npos);
    EXPECT_NE(report->find("WalletSave save are successfully registed\n"), std::string::npos);

    auto& injector = app.Get<ISaveInjector>();
    injector.RegisterSave<ProgressSave>();
    EXPECT_TRUE(host.log.Contains("trying to add duplicate injector: ProgressSave, ignoring"));

    // Still exactly one injector serves the block.
    app.Start();
    host.Step();
    auto& keeper = app.Get<ProgressKeeper>();
    keeper.Change(Progress(4, "once"));
    // No frame has run since the change, so the save it asked for has not been packed. The single
    // serialization counted below therefore comes from this call.
    auto block = injector.GetSave(keeper);
    EXPECT_EQ(dynamic_cast<const ProgressSave&>(*block).level, 4);
    EXPECT_EQ(keeper.serializeCount, 1);
}

TEST_F(SaveInjectionTest, ASaveableWhoseBlockHasNoInjectorStopsTheSaveItIsPartOf) {
    gb::test::SavesApp app(*host.engine, With([](engine::di::Container& c) {
        c.BindInterfacesAndSelfTo<Keeper<UnlistedSave>>().AsSingle();
    }));
    app.Start();
    host.Step();
    ASSERT_TRUE(app.StartedUp());

    // The change asks for a save, the step packs it at the frame's end and the flush waits for the
    // outcome, so the missing file below is not just a late one.
    app.Get<Keeper<UnlistedSave>>().Change({});
    host.Step();
    app.FlushSaves();

    EXPECT_TRUE(
        host.log.Contains("InvalidOperationError: No save injector found for type Keeper<UnlistedSave> - probably, you "
                          "forget to register type"));
    // One block without an injector stops the whole save: no file with only the remaining blocks
    // is written.
    EXPECT_FALSE(std::filesystem::exists(host.data / "save.dat"));
}

TEST_F(SaveInjectionTest, ExtractingFromASaveableOfAnotherBlockIsAnError) {
    gb::test::SavesApp app(
        *host.engine, With([](engine::di::Container& c) { c.BindInterfacesAndSelfTo<OptionsKeeper>().AsSingle(); }));
    app.Start();
    try {
        // The injector is made for ProgressSave by hand and given a keeper of OptionsSave, a
        // mismatch that has to be found at run time.
        SaveComponentInjectorOf<ProgressSave>().ExtractSave(app.Get<OptionsKeeper>());
        FAIL() << "extracted a block the saveable does not hold";
    } catch (const InvalidOperationError& error) {
        EXPECT_STREQ(error.what(), "Keeper<OptionsSave> is not IPersistent<ProgressSave>");
    }
}

TEST(SaveablesRegistryTest, KeepsRegistrationOrderAndRepeats) {
    // The overrides do nothing because only the addresses of the two objects matter to the
    // registry.
    struct Nothing : ISaveable {
        void PrepareInitial() override {}
        void OnPostLoad(engine::serial::UtcDateTime::Duration, engine::serial::UtcDateTime) override {}
    } a, b;
    SaveablesRegistry registry;
    registry.Register(a);
    registry.Register(b);
    registry.Register(a);
    // The registry does not filter repeats: a saveable registered twice is listed twice, at both
    // places.
    EXPECT_EQ(registry.Saveables(), (std::vector<ISaveable*>{&a, &b, &a}));
}

}  // namespace
}  // namespace gb::saves::test
