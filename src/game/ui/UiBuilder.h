#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/TypeName.h"
#include "engine/di/Interfaces.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Template.h"
#include "game/ui/IWindowOptions.h"
#include "game/ui/IWindowsChecker.h"
#include "game/ui/UiRootType.h"
#include "game/ui/Window.h"
#include "game/ui/WindowNotFoundException.h"

namespace gb::engine::di {
class Container;
class Injector;
}  // namespace gb::engine::di

namespace gb::ui {

class InfoPopUp;
class UiRoot;

// Opens windows: finds the canvas of the requested root, loads the window's template ("UI/" +
// its class name, once per process), instantiates it through the container so that its behaviours
// are injected, puts a background behind it when asked, shows it and keeps it in CurrentWindows
// until it starts closing.
class UiBuilder : public IWindowsChecker {
public:
    using Interfaces = engine::di::Interfaces<IWindowsChecker>;
    using WindowRef = engine::scene::Ref<Window<>>;

    UiBuilder();
    void Inject(engine::di::Injector& in);

    template <class T>
    T& CreateWindow(UiRootType rootType = UiRootType::Local, std::shared_ptr<IWindowOptions> options = nullptr,
                    bool withBackground = false) {
        static_assert(std::is_base_of_v<Window<>, T>, "only windows can be created");
        WindowClass cls{TypeName<T>(), T().IsPopup(),
                        [](engine::scene::GameObject& root) -> Window<>* { return root.GetComponent<T>(); }};
        return static_cast<T&>(Create(cls, rootType, std::move(options), withBackground));
    }
    template <class T>
    T& CreateWindowWithOptions(std::shared_ptr<IWindowOptions> options, UiRootType rootType = UiRootType::Local,
                               bool withBackground = false) {
        return CreateWindow<T>(rootType, std::move(options), withBackground);
    }
    // A short message in a pop-up of the Local root, without a background.
    InfoPopUp& ShowInfoPopUp(std::string text);
    // A UI element that is not a window (a banner strip), made through the container on top of
    // the root's windows; the caller owns it.
    engine::scene::GameObject& SpawnElement(const engine::scene::Template& source, UiRootType rootType);

    bool IsAnyWindowsOpened() const override { return !Live().empty(); }
    // The open windows, oldest first. A window destroyed without closing (its scene went away)
    // is no longer open.
    std::vector<WindowRef> CurrentWindows() const { return Live(); }
    // The first open window that is a T, or nullptr.
    template <class T>
    T* FindWindow() const {
        for (const auto& ref : Live())
            if (auto* window = dynamic_cast<T*>(ref.get())) return window;
        return nullptr;
    }

    // Window templates by class name, shared by every builder for the life of the process; a class
    // without a template keeps its empty entry.
    static std::map<std::string, std::shared_ptr<const engine::scene::Template>>& Cache();

private:
    struct WindowClass {
        std::string name;
        bool isPopup;
        std::function<Window<>*(engine::scene::GameObject&)> find;
    };
    Window<>& Create(const WindowClass& cls, UiRootType rootType, std::shared_ptr<IWindowOptions> options,
                     bool withBackground);
    const std::vector<WindowRef>& Live() const;
    UiRoot& FindRoot(UiRootType rootType) const;
    static std::shared_ptr<const engine::scene::Template> FindTemplate(const std::string& name);

    engine::di::Container* container_ = nullptr;
    // Shared with the windows' Closing handlers, which may outlive this builder.
    std::shared_ptr<std::vector<WindowRef>> currentWindows_;
};

}  // namespace gb::ui
