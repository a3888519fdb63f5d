/*
 * Tests screenshots from inside the engine and from the outside. The first two tests arm a
 * Screenshot on the fixture's engine, step to the chosen frame and read the shared outcome, which
 * is filled in only when that frame is drawn. The last one runs the game binary as a child process
 * and judges it by its exit code and the PNG it leaves behind.
 */
#include <sys/wait.h>

#include <cstdlib>

#include "engine/render/Camera.h"
#include "engine/render/Screenshot.h"
#include "render/GlFixture.h"
#include "stb_image.h"

namespace gb::engine::render::testing {
namespace {

using ScreenshotTest = GlTest;

struct Png {
    int width = 0, height = 0;
    std::vector<std::uint8_t> rgba;  // top row first
};

// A file that cannot be decoded gives an empty rgba, so callers check the size before they index
// pixels.
Png ReadPng(const std::filesystem::path& file) {
    Png png;
    int channels = 0;
    // The final 4 makes stb_image expand every file to RGBA; channels receives the file's own
    // count.
    stbi_uc* pixels = stbi_load(file.string().c_str(), &png.width, &png.height, &channels, 4);
    if (!pixels) return png;
    // The cast widens the product before it is multiplied. The pixels are copied because
    // stb_image's buffer is freed right after.
    png.rgba.assign(pixels, pixels + static_cast<std::size_t>(png.width) * png.height * 4);
    stbi_image_free(pixels);
    return png;
}

TEST_F(ScreenshotTest, WritesFrameNUprightAndQuits) {
    auto& camera = Object("Camera").AddComponent<Camera>();
    camera.backgroundColor = {0, 0, 1, 1};
    // Red in the upper half of the screen only.
    Mesh("Top", "Models/Box", {0, 3, 10}, {1, 0, 0, 1}).transform().SetLocalScale({30, 6, 1});
    auto file = data / "shot.png";
    auto outcome = Screenshot::Arm(*engine, file, 3);
    // One frame short of the armed frame 3: nothing may be taken or written yet.
    Step(2);
    EXPECT_FALSE(outcome->taken);
    EXPECT_FALSE(std::filesystem::exists(file));
    Step();
    EXPECT_TRUE(outcome->taken);
    EXPECT_TRUE(outcome->written) << outcome->error;
    EXPECT_TRUE(engine->quitRequested());
    EXPECT_TRUE(log.Contains("Screenshot of frame 3 written to " + file.string()));

    Png png = ReadPng(file);
    ASSERT_EQ(png.width, screen().x);
    ASSERT_EQ(png.height, screen().y);
    // Four bytes per pixel, rows from the top: at width 300, x 2 in row 1 starts at byte (300 + 2)
    // * 4 = 1208. Index 0 is red, 2 is blue.
    auto pixel = [&](int x, int row) { return &png.rgba[(static_cast<std::size_t>(row) * png.width + x) * 4]; };
    EXPECT_GT(pixel(png.width / 2, 10)[0], 200) << "the first row of the file is the top of the screen";
    EXPECT_GT(pixel(png.width / 2, png.height - 10)[2], 200);
}

TEST_F(ScreenshotTest, AFileThatCannotBeWrittenIsAnError) {
    auto outcome = Screenshot::Arm(*engine, data / "missing" / "dir" / "shot.png", 1);
    Step();
    EXPECT_TRUE(outcome->taken);
    EXPECT_FALSE(outcome->written);
    EXPECT_TRUE(log.ContainsPart("Cannot write the screenshot: cannot write"));
    EXPECT_TRUE(engine->quitRequested()) << "the run ends as asked, and says it failed";
}

// The game binary as `make` and CI run it. Its exit code is what is checked: in sanitizer
// builds the GL driver's leftovers at exit must not decide it.
int RunGame(const std::string& arguments) {
    std::string command =
        "LSAN_OPTIONS=detect_leaks=0 " + std::string(GB_GEARBRAWL_BIN) + " " + arguments + " >/dev/null 2>&1";
    // system() returns a wait status, not an exit code. A run that did not exit normally becomes
    // -1, which matches none of the codes expected below.
    int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST_F(ScreenshotTest, TheGameWritesItsScreenshotAtTheWindowSize) {
    auto file = data / "game.png";
    std::string common = "--data-dir " + (data / "game").string();
    ASSERT_EQ(RunGame("--headless --screenshot " + file.string() + " --screenshot-frame 30 --window 300x400 " + common),
              0);
    Png png = ReadPng(file);
    EXPECT_EQ(png.width, 300);
    EXPECT_EQ(png.height, 400);

    EXPECT_EQ(RunGame("--headless --window 300 " + common), 2) << "not WxH";
    EXPECT_EQ(RunGame("--headless --window 0x400 " + common), 2);
    EXPECT_EQ(RunGame("--headless --screenshot-frame 5 " + common), 2) << "a frame without a file";
    // The file from the first run still exists, so only exit code 1 shows that frame 50 was never
    // reached in 10 frames.
    EXPECT_EQ(RunGame("--headless --frames 10 --screenshot " + file.string() + " --screenshot-frame 50 " + common), 1)
        << "the run ended before the frame";
}

}  // namespace
}  // namespace gb::engine::render::testing
