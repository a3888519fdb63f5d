/*
 * Opens windows and keeps the list of open ones. Create does the work for the typed CreateWindow
 * calls: it resolves root and template, instantiates, adds a background if asked, shows the window
 * and lists it. Entries leave the list through the window's Closing event, or in Live when the
 * window is gone without one. Templates are cached per class name across builders, failures
 * included.
 */
#include "game/ui/UiBuilder.h"

#include <algorithm>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/di/Container.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Resources.h"
#include "engine/scene/World.h"
#include "engine/serial/FindMember.h"
#include "game/ui/InfoPopUp.h"
#include "game/ui/UiBackground.h"
#include "game/ui/UiRoot.h"

namespace gb::ui {
namespace {

// A template is one of a window class when its root carries a component of that class.
bool RootCarries(const engine::scene::Template& source, const std::string& type) {
    const auto* components = engine::serial::FindMember(source.root, "components");
    if (!components || !components->is_array()) return false;
    return std::any_of(components->begin(), components->end(), [&type](const nlohmann::json& c) {
        // The key is checked first because reading a missing key from const JSON is undefined.
        return c.is_object() && c.contains("type") && c["type"] == type;
    });
}

}  // namespace

UiBuilder::UiBuilder() : currentWindows_(std::make_shared<std::vector<WindowRef>>()) {}

void UiBuilder::Inject(engine::di::Injector& in) {
    in(container_);
}

std::map<std::string, std::shared_ptr<const engine::scene::Template>>& UiBuilder::Cache() {
    static std::map<std::string, std::shared_ptr<const engine::scene::Template>> cache;
    return cache;
}

const std::vector<UiBuilder::WindowRef>& UiBuilder::Live() const {
    // Pruning from a const method works because the list sits behind a pointer. The returned
    // reference is to the live list, which opening or closing a window changes.
    std::erase_if(*currentWindows_, [](const WindowRef& window) { return !window.alive(); });
    return *currentWindows_;
}

UiRoot& UiBuilder::FindRoot(UiRootType rootType) const {
    for (UiRoot* root : container_->world().FindObjectsOfType<UiRoot>())
        if (root->Type() == rootType) return *root;
    throw InvalidOperationError(Format("Can not find UiRoot of type {0}", rootType));
}

std::shared_ptr<const engine::scene::Template> UiBuilder::FindTemplate(const std::string& name) {
    auto& cache = Cache();
    auto it = cache.find(name);
    if (it == cache.end()) {
        std::string path = "UI/" + name;
        engine::core::Log::Info("loading " + path);
        auto source = engine::scene::Resources::LoadTemplate(path);
        if (source && !RootCarries(*source, name)) {
            engine::core::Log::Error("The template " + path + " has no " + name + " on its root");
            source = nullptr;
        }
        // A null result is stored as well, so a missing or unfit template is loaded once and each
        // later request goes straight to the throw below.
        it = cache.emplace(name, std::move(source)).first;
    }
    if (!it->second) throw WindowNotFoundException("Can't find window prefab for: " + name);
    return it->second;
}

engine::scene::GameObject& UiBuilder::SpawnElement(const engine::scene::Template& source, UiRootType rootType) {
    engine::scene::InstantiateOptions placement;
    placement.parent = &FindRoot(rootType).WindowsParent();
    return container_->InstantiatePrefab(source, placement);
}

Window<>& UiBuilder::Create(const WindowClass& cls, UiRootType rootType, std::shared_ptr<IWindowOptions> options,
                            bool withBackground) {
    // Root and template are looked up before anything is instantiated, so a throw from either
    // leaves no stray object.
    UiRoot& root = FindRoot(rootType);
    auto source = FindTemplate(cls.name);
    engine::scene::Transform& parent = cls.isPopup ? root.PopUpsParent() : root.WindowsParent();

    engine::scene::InstantiateOptions placement;
    placement.parent = &parent;
    engine::scene::GameObject& object = container_->InstantiatePrefab(*source, placement);
    Window<>* window = cls.find(object);
    if (!window) {
        // The object is already in the scene, so it is removed before the throw.
        object.world().Destroy(object);
        throw WindowNotFoundException("Can't find window prefab for: " + cls.name);
    }

    if (withBackground || window->ShowBack()) {
        if (UiBackground* background = root.SpawnBackground(parent)) {
            // Directly behind the window, which moves up by one.
            background->transform().SetSiblingIndex(window->transform().GetSiblingIndex());
            WindowRef target(window);
            if (window->CloseOnBackgroundClick())
                background->ClickAction = [target] {
                    if (target) target->Close();
                };
            if (window->TransparentBack()) background->MakeTransparent();
            // The background goes as soon as the window starts closing, unless it is already gone.
            window->Closing.Subscribe([backRef = engine::scene::Ref<UiBackground>(background)] {
                if (backRef) backRef->gameObject().world().Destroy(backRef->gameObject());
            });
        }
    }

    if (options)
        window->ShowWithOptions(std::move(options));
    else
        window->Show();

    WindowRef entry(window);
    // The weak pointer lets a window close after the builder is gone: lock then yields null and
    // nothing is erased.
    window->Closing.Subscribe([list = std::weak_ptr(currentWindows_), entry] {
        if (auto windows = list.lock()) std::erase(*windows, entry);
    });
    currentWindows_->push_back(entry);
    return *window;
}

InfoPopUp& UiBuilder::ShowInfoPopUp(std::string text) {
    auto options = std::make_shared<InfoPopUpOptions>();
    options->Text = std::move(text);
    // Needs the full InfoPopUp class, which the header only declares, so the method is defined
    // here.
    return CreateWindow<InfoPopUp>(UiRootType::Local, std::move(options));
}

}  // namespace gb::ui
