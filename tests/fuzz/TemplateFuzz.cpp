// Templates are JSON: any text either is refused with FormatError or expands (bases and nested
// templates from the shipped assets) and builds an object tree that is then destroyed cleanly.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>

#include "engine/app/Engine.h"
#include "engine/audio/RegisterAudioComponents.h"
#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "engine/path/RegisterPathComponents.h"
#include "engine/physics/RegisterPhysicsComponents.h"
#include "engine/render/RegisterRenderComponents.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Resources.h"
#include "engine/scene/TemplateExpander.h"
#include "engine/serial/Json.h"
#include "engine/ui/RegisterUiComponents.h"

namespace {
using namespace gb::engine;

// One headless engine for the whole run, on the shipped assets, with the engine's components.
app::Engine& Host() {
    static std::unique_ptr<app::Engine> engine = [] {
        core::Log::SetConsoleEnabled(false);
        app::Engine::Options options;
        options.info.assetsDirectory = GB_DEFAULT_ASSETS_DIR;
        options.info.dataDirectory = std::filesystem::temp_directory_path() / "gb_fuzz_template";
        options.virtualTime = true;
        auto created = std::make_unique<app::Engine>(std::move(options));
        audio::RegisterAudioComponents();
        path::RegisterPathComponents();
        physics::RegisterPhysicsComponents();
        render::RegisterRenderComponents();
        ui::RegisterUiComponents();
        created->world().SetActiveScene(created->world().CreateScene("Fuzz"));
        return created;
    }();
    return *engine;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    app::Engine& engine = Host();
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    scene::Template source{"Fuzz/Input", nullptr};
    try {
        // As Resources::LoadTemplate reads a template: whatever it refuses is logged there.
        scene::TemplateExpander expander([](const std::string& path) { return scene::Resources::LoadJson(path); });
        source.root = expander.ExpandNode(serial::ParseJson(text));
    } catch (const std::exception&) {
        return 0;
    }
    try {
        scene::GameObject& root = scene::Instantiate(source, *engine.world().activeScene());
        engine.world().Destroy(root);
    } catch (const gb::Error&) {
        // Invalid template data: nothing was built.
    }
    engine.Frame();
    return 0;
}
