/*
 * Checks how resource paths are resolved, loaded, cached and refused, using a temporary folder
 * tree written afresh for each fixture case. The root that Resources works from is static state,
 * so the fixture points it at its own assets folder and its destructor sets the default again.
 * Paths are relative to that root and leave out the extension. A captured log tells assets that
 * are merely absent, which are silent, from broken ones, which log an error.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/core/Log.h"
#include "engine/scene/Resources.h"
#include "support/TempDir.h"

namespace gb::engine::scene {
namespace {
namespace fs = std::filesystem;

// The defaults matter: a field that the JSON leaves out keeps its value, so an asset giving only
// maxSpeed still has 2 seats.
struct CarSettings {
    float maxSpeed = 10;
    int seats = 2;
    template <class V>
    static void Reflect(V& v) {
        v("maxSpeed", &CarSettings::maxSpeed);
        v("seats", &CarSettings::seats);
    }
};

// The assets folder sits inside a private folder that also holds files that must
// never be reachable through a resource path.
class ResourcesTest : public ::testing::Test {
protected:
    ResourcesTest() {
        core::Log::SetConsoleEnabled(false);
        Put("assets/Settings/CarSettings.json", R"({"maxSpeed": 42})");
        // Well-formed JSON with a value of the wrong type, while the next file does not parse at
        // all; the two fail at different points and give different messages.
        Put("assets/Settings/Broken.json", R"({"maxSpeed": "fast"})");
        Put("assets/Settings/NotJson.json", "{oops");
        Put("assets/Texts/b.txt", "bee");
        Put("assets/Texts/a.md", "ay");
        Put("assets/Texts/Hello.txt", "hello");
        Put("assets/Texts/Hello.bin", "other");
        Put("assets/Prefabs/Box.json", R"({"name": "Box"})");
        // This file and the next lie beside the assets folder, not in it. They exist so that a
        // refused path is refused for leaving the root and not because its target is missing.
        Put("secret.json", R"({"password": 1})");
        Put("Texts/leak.txt", "leak");
        Resources::SetRoot(dir / "assets");
    }
    ~ResourcesTest() override { Resources::SetRoot(GB_DEFAULT_ASSETS_DIR); }
    void Put(const std::string& path, const std::string& text) {
        fs::create_directories((dir / path).parent_path());
        // The stream is a temporary that closes at the end of the statement, so the file is
        // complete on return. It creates no folders, hence the line above.
        std::ofstream(dir / path, std::ios::binary) << text;
    }
    test::TempDir dir;
    core::LogCapture log;
};

TEST_F(ResourcesTest, PathsThatLeaveTheAssetsFolderFindNothing) {
    // Covers both separators, absolute paths, an empty path and paths that dip into a real folder
    // first. "Texts/../../Texts/leak" climbs from assets/Texts to the private folder and would end
    // at the existing Texts/leak.txt there.
    const std::string unsafe[] = {
        "../secret",
        "../secret.json",
        "/etc/passwd",
        "Settings/../../secret",
        "..",
        "Texts/../../Texts/leak",
        "Settings\\..\\..\\secret",
        "",
        (dir / "secret").string(),
    };
    for (const std::string& path : unsafe) {
        SCOPED_TRACE(path);
        EXPECT_EQ(Resources::Locate(path), std::nullopt);
        EXPECT_EQ(Resources::LoadText(path), std::nullopt);
        EXPECT_EQ(Resources::LoadJson(path), std::nullopt);
    }
    EXPECT_TRUE(Resources::LoadAllText("../Texts").empty());
    EXPECT_TRUE(Resources::LoadAllText("/etc").empty());
    EXPECT_TRUE(Resources::LoadAllText("..").empty());
}

TEST_F(ResourcesTest, LocatePrefersJsonThenTheFirstOtherExtension) {
    EXPECT_EQ(Resources::Locate("Settings/CarSettings"), dir / "assets/Settings/CarSettings.json");
    EXPECT_EQ(Resources::Locate("Texts/Hello"), dir / "assets/Texts/Hello.bin");  // sorted: .bin before .txt
    EXPECT_EQ(Resources::LoadText("Texts/b"), "bee");
    EXPECT_EQ(Resources::Locate("Texts/Missing"), std::nullopt);
    EXPECT_EQ(Resources::Locate("Nowhere/Thing"), std::nullopt);
    // A trailing slash leaves no file name to look for, though LoadAllText accepts the same text
    // as a folder.
    EXPECT_EQ(Resources::Locate("Texts/"), std::nullopt);
}

TEST_F(ResourcesTest, LoadAllTextListsAFolderByName) {
    auto all = Resources::LoadAllText("Texts/");
    std::vector<std::string> names;
    for (auto& [name, text] : all) names.push_back(name + "=" + text);
    // Names compare byte by byte, so "Hello" precedes "a". Without extensions the two Hello files
    // share a name and both are kept; here the .txt text comes before the .bin text, unlike the
    // order Locate uses.
    EXPECT_EQ(names, (std::vector<std::string>{"Hello=hello", "Hello=other", "a=ay", "b=bee"}));
}

// Starting again on the same root (another engine in this process) keeps the expanded templates,
// which never change, but fills settings afresh, since a run may change its copy; a new root
// reloads both.
TEST_F(ResourcesTest, TemplatesOutliveARestartOnTheSameRootAndSettingsDoNot) {
    const auto box = Resources::LoadTemplate("Prefabs/Box");
    const auto settings = Resources::Load<CarSettings>("Settings/CarSettings");
    ASSERT_TRUE(box && settings);
    // Changes the loaded copy only; the 42 expected after the restart shows that it was read from
    // the file again.
    settings->maxSpeed = 1;

    Resources::SetRoot(dir / "assets");
    EXPECT_EQ(Resources::LoadTemplate("Prefabs/Box"), box);
    const auto refilled = Resources::Load<CarSettings>("Settings/CarSettings");
    ASSERT_NE(refilled, nullptr);
    EXPECT_NE(refilled, settings);
    EXPECT_EQ(refilled->maxSpeed, 42);

    Put("elsewhere/Prefabs/Box.json", R"({"name": "OtherBox"})");
    Resources::SetRoot(dir / "elsewhere");
    const auto other = Resources::LoadTemplate("Prefabs/Box");
    ASSERT_NE(other, nullptr);
    EXPECT_NE(other, box);
    // Going back to the first root does not bring its earlier template back: moving to another
    // root has dropped it.
    Resources::SetRoot(dir / "assets");
    EXPECT_NE(Resources::LoadTemplate("Prefabs/Box"), box) << "a template of another root was kept";
}

TEST_F(ResourcesTest, SettingsAssetsAreReadOnceAndBadDataIsAnError) {
    auto settings = Resources::Load<CarSettings>("Settings/CarSettings");
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(settings->maxSpeed, 42);
    EXPECT_EQ(settings->seats, 2);
    // The same pointer comes back, so all callers of one path share a single settings object.
    EXPECT_EQ(Resources::Load<CarSettings>("Settings/CarSettings"), settings);
    // An absent asset gives null without a log line; the broken ones below give null and an error
    // each.
    EXPECT_EQ(Resources::Load<CarSettings>("Settings/Missing"), nullptr);
    EXPECT_TRUE(log.Lines().empty());

    EXPECT_EQ(Resources::Load<CarSettings>("Settings/Broken"), nullptr);
    EXPECT_EQ(Resources::Load<CarSettings>("Settings/NotJson"), nullptr);
    auto errors = log.Texts(core::LogLevel::Error);
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_EQ(errors[0], "Asset Settings/Broken is invalid: Cannot read 'maxSpeed': expected a number");
    // rfind with position 0 tests for a prefix, leaving the parser's own wording after it open.
    EXPECT_EQ(errors[1].rfind("Asset Settings/NotJson is invalid: Invalid JSON", 0), 0u) << errors[1];
}

// Only "." and ".." are refused for their dots, so "..." passes. Separators, spaces, colons,
// control characters and non-ASCII letters are refused, as is an empty name.
TEST(ResourceNameTest, IsSafeNameTable) {
    struct Case {
        const char* name;
        bool safe;
    } cases[] = {
        {"Level_01", true}, {"car-red.v2", true}, {"A", true},    {"...", true},   {"", false},
        {".", false},       {"..", false},        {"a/b", false}, {"a\\b", false}, {"a b", false},
        {"../x", false},    {"/etc", false},      {"é", false},   {"a\nb", false}, {"a:b", false},
    };
    for (auto c : cases) EXPECT_EQ(Resources::IsSafeName(c.name), c.safe) << c.name;
    // The explicit length of 3 keeps the zero byte inside the name; built from the bare literal,
    // the view would stop after the first letter.
    EXPECT_FALSE(Resources::IsSafeName(std::string_view("a\0b", 3)));
}

}  // namespace
}  // namespace gb::engine::scene
