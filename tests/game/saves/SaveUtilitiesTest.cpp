// The saves module's two utilities: the debug reset of what the device stores, and the converter
// that reads a fixed value where JSON does not fit.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/serial/Json.h"
#include "game/saves/DefaultOnErrorConverter.h"
#include "game/saves/ResetSavesDebugComponent.h"
#include "game/saves/TestSaveables.h"
#include "support/HeadlessEngine.h"

namespace gb::saves::test {
namespace {
namespace fs = std::filesystem;

TEST(ResetSavesDebugComponentTest, EachActionClearsItsPartAndQuitsOnlyWhenAsked) {
    struct Case {
        const char* name;
        // A pointer to member lets one loop run three actions that share a signature; the bool
        // passed in is the row's quit flag.
        void (ResetSavesDebugComponent::*action)(bool);
        bool quit;
        bool clearsPreferences;
        bool clearsSave;
    };
    // Each part is checked both ways: "preferences only" must leave all three files in place, and
    // "save file only" must leave the stored key.
    const Case cases[] = {
        {"reset all", &ResetSavesDebugComponent::ResetAll, true, true, true},
        {"preferences only", &ResetSavesDebugComponent::ClearPreferences, false, true, false},
        {"save file only", &ResetSavesDebugComponent::ClearSaveFile, true, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new engine for each row, so a quit request or a cleared key from one case cannot
        // decide the next.
        gb::test::HeadlessEngine host;
        // Each temporary stream closes at the end of its statement, so the files exist before the
        // action runs.
        for (const char* name : {"save.dat", "save.dat.bak", "save.dat.tmp"}) std::ofstream(host.data / name) << "x";
        host.engine->preferences().SetString("local:last_crystal", "Frog");
        auto& reset = host.world().CreateGameObject("Debug").AddComponent<ResetSavesDebugComponent>();

        (reset.*c.action)(c.quit);

        EXPECT_EQ(host.engine->preferences().HasKey("local:last_crystal"), !c.clearsPreferences);
        // The backup goes too: left alone, the next start would read it back.
        for (const char* name : {"save.dat", "save.dat.bak", "save.dat.tmp"})
            EXPECT_EQ(fs::exists(host.data / name), !c.clearsSave) << name;
        EXPECT_EQ(host.engine->quitRequested(), c.quit);
    }
    gb::test::HeadlessEngine host;
    host.world().CreateGameObject("Debug").AddComponent<ResetSavesDebugComponent>().Quit();
    EXPECT_TRUE(host.engine->quitRequested());
}

TEST(DefaultOnErrorConverterTest, ReadsLikeTheDefaultConversionAndYieldsTheErrorValueWhereItCannot) {
    // The error value's level is -1 while a default block's is 1, so a fallback to defaults would
    // not pass for the error value.
    ProgressSave broken;
    broken.level = -1;
    const DefaultOnErrorConverter<ProgressSave> converter(broken);

    // "LEVEL" still fills the field reflected as "level", and the absent "scores" is no error.
    const ProgressSave read = converter.Read(engine::serial::ParseJson(R"({"LEVEL": 3, "name": "n"})"));
    EXPECT_EQ(read.level, 3);
    EXPECT_EQ(read.name, "n");
    // A field of the wrong type, two roots that are not objects, and an object where a list
    // belongs. The last has no "level", so reading -1 rather than 1 shows that one bad field
    // replaces the whole block.
    for (const char* text : {R"({"level": "three"})", "[1]", "null", R"({"scores": {"a": 1}})"}) {
        SCOPED_TRACE(text);
        EXPECT_EQ(converter.Read(engine::serial::ParseJson(text)).level, -1);
    }
    EXPECT_EQ(converter.Write(read), engine::serial::ToJson(read));
}

}  // namespace
}  // namespace gb::saves::test
