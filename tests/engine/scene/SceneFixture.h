#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/World.h"
#include "support/HeadlessEngine.h"

namespace gb::engine::scene::testing {

// Every lifecycle hook it receives is written to a shared journal as "<tag>.<Hook>";
// `on[Hook]` lets a case act from inside a hook.
class Probe : public Behaviour {
public:
    enum HookId { kAwake, kOnEnable, kStart, kFixedUpdate, kUpdate, kLateUpdate, kOnDisable, kOnDestroy, kCount };

    static std::vector<std::string>& Journal() {
        static std::vector<std::string> journal;
        return journal;
    }

    explicit Probe(std::string tag = "probe") : tag(std::move(tag)) {}

    std::string tag;
    std::function<void(Probe&)> on[kCount];

    template <class V>
    static void Reflect(V& v) {
        v("tag", &Probe::tag);
    }

    void Awake() override { Note(kAwake, "Awake"); }
    void OnEnable() override { Note(kOnEnable, "OnEnable"); }
    void Start() override { Note(kStart, "Start"); }
    void FixedUpdate() override { Note(kFixedUpdate, "FixedUpdate"); }
    void Update() override { Note(kUpdate, "Update"); }
    void LateUpdate() override { Note(kLateUpdate, "LateUpdate"); }
    void OnDisable() override { Note(kOnDisable, "OnDisable"); }
    void OnDestroy() override { Note(kOnDestroy, "OnDestroy"); }

private:
    void Note(HookId id, const char* name) {
        Journal().push_back(tag + "." + name);
        if (on[id]) on[id](*this);
    }
};

// A headless engine whose journal starts empty; `assets` is a private folder cases fill.
class SceneTest : public ::testing::Test {
protected:
    SceneTest() {
        Probe::Journal().clear();
        ComponentRegistry::Register<Probe>();
    }

    World& world() { return host.world(); }
    std::vector<std::string> TakeJournal() { return std::exchange(Probe::Journal(), {}); }
    // Writes an asset file below the assets folder, e.g. Asset("Scenes/Level.json", "{...}").
    void Asset(const std::string& path, const std::string& text) {
        auto file = assets.path() / path;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << text;
    }
    std::vector<std::string> RootNames(const Scene& scene) const {
        std::vector<std::string> names;
        for (GameObject* root : scene.roots()) names.push_back(root->name());
        return names;
    }

    test::TempDir assets;
    test::HeadlessEngine host{assets.path()};
    Scene& mainScene = host.world().CreateScene("Main");  // the active scene
};

using Journal = std::vector<std::string>;

}  // namespace gb::engine::scene::testing
