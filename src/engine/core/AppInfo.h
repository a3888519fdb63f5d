/*
 * Plain data describing the build, platform and screen, with defaults that describe a headless
 * debug run in the editor.
 */
#pragma once
#include <filesystem>
#include <string>

#include "engine/core/EnumNames.h"

namespace gb::engine::core {

enum class BuildKind { Debug, Release };
GB_ENUM_NAMES(BuildKind, Debug, Release)

enum class PlatformKind { Editor, Android, IOS };
GB_ENUM_NAMES(PlatformKind, Editor, Android, IOS)

struct Rect {
    float x = 0, y = 0, width = 0, height = 0;
};

// Facts about the running application that the platform layer fills in.
struct AppInfo {
    std::filesystem::path dataDirectory = "data";
    // This macro and GB_VERSION have no default here, so the build must define both.
    std::filesystem::path assetsDirectory = GB_DEFAULT_ASSETS_DIR;
    std::string version = GB_VERSION;
    BuildKind build = BuildKind::Debug;
    PlatformKind platform = PlatformKind::Editor;
    bool headless = true;
    int screenWidth = 540;
    int screenHeight = 960;
    // Covers the whole default screen; change it together with screenWidth and screenHeight.
    Rect safeArea{0, 0, 540, 960};
    float dpi = 96;
    bool internetReachable = true;
    int targetFrameRate = -1;
    bool runInBackground = false;
};

}  // namespace gb::engine::core
