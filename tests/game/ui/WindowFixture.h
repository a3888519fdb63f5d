/*
 * Gives UI tests a small running game: a temporary assets folder, a headless engine, a scene with
 * the UI canvas and a container that supplies the window builder. The order of the fixture's
 * members is the start-up order, since each one needs those before it. The test windows write what
 * happens to them into one shared journal, which tests read and empty between actions. A new
 * window class needs both a template file and a registration here before the builder can create
 * it.
 */
#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/di/Container.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Resources.h"
#include "engine/scene/World.h"
#include "game/ui/FollowingPopUp.h"
#include "game/ui/RegisterUiComponents.h"
#include "game/ui/UiBuilder.h"
#include "game/ui/UiRoot.h"
#include "support/HeadlessEngine.h"

namespace gb::ui::testing {

// What the test windows went through, each line stamped with its frame.
inline std::vector<std::string>& Journal() {
    static std::vector<std::string> lines;
    return lines;
}
// A line noted in frame 2 reads like "Closed@2". The frame comes from the component's own world,
// so `who` must belong to a game object.
inline void Note(const engine::scene::Component& who, const std::string& line) {
    Journal().push_back(line + "@" + std::to_string(who.gameObject().world().clock().frameCount()));
}

// A window that writes its notifications and hooks to the journal.
template <class Base>
class Journaled : public Base {
public:
    // Subscribing in Awake is early enough to catch the first opening. The base runs first so that
    // its own set-up is done. The `this->` is needed because Base is a template parameter, and its
    // members are not looked up otherwise.
    void Awake() override {
        Base::Awake();
        this->Opening.Subscribe([this] { Note(*this, "Opening"); });
        this->Opened.Subscribe([this] { Note(*this, "Opened"); });
        this->Closing.Subscribe([this] { Note(*this, "Closing"); });
        this->Closed.Subscribe([this] { Note(*this, "Closed"); });
    }
    void OnWindowOpened() override { Note(*this, "OnWindowOpened"); }
    void BeforeClosing() override { Note(*this, "BeforeClosing"); }
};

class PlainWindow : public Journaled<Window<>> {};
class OtherWindow : public Journaled<Window<>> {};
class StaticWindow : public Journaled<Window<>> {
public:
    bool IsStatic() const override { return true; }
};
class PopupWindow : public Journaled<Window<>> {
public:
    bool IsPopup() const override { return true; }
};
class DismissableWindow : public Journaled<Window<>> {
public:
    bool CloseOnBackgroundClick() const override { return true; }
};
class GlassWindow : public Journaled<Window<>> {
public:
    bool CloseOnBackgroundClick() const override { return true; }
    bool TransparentBack() const override { return true; }
};
class ShopOptions : public IWindowOptions {
public:
    int shelf = 0;
};
class OtherOptions : public IWindowOptions {};
class ShopWindow : public Journaled<Window<ShopOptions>> {
public:
    // Writes the shelf into the line, so a test can tell which options were in place when Prepare
    // ran.
    void Prepare() override { Note(*this, "Prepare " + std::to_string(Options()->shelf)); }
};
class SlidingWindow : public Journaled<Window<>> {};
class BumpingWindow : public Journaled<Window<>> {};
class CloudyWindow : public Journaled<Window<>> {};

// Something to follow: a world point while it has one.
class Beacon : public engine::scene::Behaviour, public IFolowee {
public:
    // Tests set this directly; while it is empty there is no point to follow.
    std::optional<glm::vec3> anchor;
    std::optional<glm::vec3> Anchor() const override { return anchor; }
};
class BeaconTag : public FollowingPopUp<Beacon> {
protected:
    void InitInternal() override { Note(*this, "InitInternal"); }
};

// A headless game scene with the shipped UI canvas (a Local root) and background, and test window
// templates in a private assets folder; a container with the window builder.
class WindowTest : public ::testing::Test {
protected:
    test::TempDir assets;
    // The files are written while this argument is evaluated, so the templates are on disk before
    // the engine starts.
    test::HeadlessEngine host{PrepareAssets(assets.path())};
    engine::di::Container container{engine::di::Containers::Of(host.world())};
    engine::scene::Scene& scene = MakeScene(host);
    UiBuilder& builder = Bind(container);
    // Relies on MakeScene having placed the canvas; without a root in the world this would
    // dereference null.
    UiRoot& root = *host.world().FindObjectOfType<UiRoot>();

    WindowTest() { Journal().clear(); }

    static std::filesystem::path PrepareAssets(const std::filesystem::path& dir) {
        auto shipped = test::HeadlessEngine::DefaultAssets() / "UI";
        std::filesystem::create_directories(dir / "UI");
        for (const char* name : {"UiCanvas", "UiBackground", "InfoPopUp"})
            std::filesystem::copy_file(shipped / (std::string(name) + ".json"),
                                       dir / "UI" / (std::string(name) + ".json"));
        // Writes a template with a RectTransform, an Image and the window itself. `extra` lands
        // inside the window's component, before its closing brace. It can add a field there, or
        // close that component and begin another, whose brace is then the one written here. The
        // temporary stream closes the file at the end of the statement.
        auto window = [&dir](const std::string& type, const std::string& extra = "") {
            std::ofstream(dir / "UI" / (type + ".json")) << R"({"name": ")" << type << R"(", "components": [
                {"type": "RectTransform", "sizeDelta": [400, 400]}, {"type": "Image"}, {"type": ")"
                                                         << type << "\"" << extra << "}]}";
        };
        for (const char* type :
             {"PlainWindow", "OtherWindow", "StaticWindow", "PopupWindow", "ShopWindow", "BeaconTag"})
            window(type);
        window("DismissableWindow", R"(, "showBackground": true)");
        window("GlassWindow", R"(, "showBackground": true)");
        // Begins with a brace that ends the window component, so the fader becomes a component of
        // its own beside it.
        window("SlidingWindow", R"(}, {"type": "BottomUpFader", "duration": 0.5, "delta": 600)");
        window("BumpingWindow", R"(}, {"type": "BumpCrossFader")");
        window("CloudyWindow", R"(}, {"type": "CloudsFader", "duration": 1)");
        // Leaves out the component named Broken, for the test of a template that lacks its window
        // class.
        std::ofstream(dir / "UI" / "Broken.json") << R"({"name": "Broken", "components": [{"type": "Image"}]})";
        return dir;
    }

    // Registers the component types before any template is loaded, because templates refer to them
    // by name.
    static engine::scene::Scene& MakeScene(test::HeadlessEngine& host) {
        RegisterUiComponents();
        using engine::scene::ComponentRegistry;
        ComponentRegistry::Register<PlainWindow>();
        ComponentRegistry::Register<OtherWindow>();
        ComponentRegistry::Register<StaticWindow>();
        ComponentRegistry::Register<PopupWindow>();
        ComponentRegistry::Register<DismissableWindow>();
        ComponentRegistry::Register<GlassWindow>();
        ComponentRegistry::Register<ShopWindow>();
        ComponentRegistry::Register<SlidingWindow>();
        ComponentRegistry::Register<BumpingWindow>();
        ComponentRegistry::Register<CloudyWindow>();
        ComponentRegistry::Register<BeaconTag>();
        // Both caches are static and outlive a test. Without clearing them, a test would get
        // templates from the previous test's folder, and the expected loading lines would not
        // appear.
        UiBuilder::Cache().clear();
        engine::scene::Resources::ClearCache();
        auto& scene = host.world().CreateScene("Game");
        host.world().SetActiveScene(scene);
        auto canvas = engine::scene::Resources::LoadTemplate("UI/UiCanvas");
        engine::scene::Instantiate(*canvas, scene);
        return scene;
    }

    // Binds the builder as a single instance, so injected commands and openers share the one that
    // tests hold by reference.
    static UiBuilder& Bind(engine::di::Container& container) {
        container.BindInterfacesAndSelfTo<UiBuilder>().AsSingle();
        container.Start();
        return container.Resolve<UiBuilder>();
    }

    // Down and up are queued together and handled within one step, so each tap moves the frame
    // count on by one.
    void Tap(glm::vec2 pixel) {
        host.engine->pointer().Queue({engine::input::PointerEvent::Type::Down, pixel, 1});
        host.engine->pointer().Queue({engine::input::PointerEvent::Type::Up, pixel, 0});
        host.Step();
    }
    // Returns the lines since the last call and leaves the journal empty, so a call whose result
    // is ignored simply discards them.
    std::vector<std::string> TakeJournal() { return std::exchange(Journal(), {}); }
    template <class T>
    int Count() {
        return static_cast<int>(host.world().FindObjectsOfType<T>(true).size());
    }
};

}  // namespace gb::ui::testing
