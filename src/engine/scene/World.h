#pragma once
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/ServiceTable.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Routine.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneOperation.h"

namespace gb::engine::scene {

// The running set of scenes and everything that lives in them: object creation and
// destruction, the behaviour lifecycle, per-frame dispatch, routines and additive
// scene loading. Each engine owns one world; several engines (and so worlds) may live in one
// process and share nothing.
//
// Reaching services. There is no current world, engine or container: code reaches them through
// what it is given. A scene object knows its world (GameObject::world(), through its scene); the
// world holds the services of the higher layers that belong to its run in a table (FindService):
// the engine that runs it (app::Engine::Of(world)) and the containers of its scenes
// (di::Containers::Of(world)); the engine holds the renderer, audio device, physics, tweens,
// animation and thread pool (X::Of(engine)). Behaviours and services made by a container receive
// what they need by injection instead (the application container binds the engine, its clock and
// its thread pool); installers get it from the container given to them.
//
// Stage order. The engine drives one frame as: scene operations (one load or unload step),
// input, then per fixed step RunFixedUpdate and physics, RunUpdate (Start runs first for
// behaviours that have not started: RunStarts before each dispatch), container ticks,
// RunRoutines, posted main-thread work and timers, tweens and animation, RunLateUpdate and late
// ticks, render. FlushDestroyed runs between every two of these stages.
//
// Ownership. The world owns its scenes; a scene owns its root objects, an object its
// components and, through its transform, its children. Everything else holds Ref<T> (weak).
// Destroy only marks and queues: the object stays usable until the end of the current stage,
// when FlushDestroyed runs OnDisable/OnDestroy and moves it to a graveyard that is emptied
// right after, so a behaviour destroyed during dispatch is never freed under its own call.
// DestroyImmediate does the same work at once (tools, tests, teardown).
//
// What may be called from where. Main thread only: worker threads hand results back through
// MainThread::Post. Inside dispatch (hooks, routines, trigger callbacks) creating, activating
// and destroying objects is allowed: new behaviours join the lists and first run in the next
// dispatch of their kind, removed ones are skipped at once and their slots compacted after the
// dispatch. Loading and unloading scenes is always asynchronous (LoadSceneAsync): a scene
// never disappears during a stage that iterates it.
class World {
public:
    // Builds the root objects of a scene from its data, with the builder that keeps
    // them inactive until every hook has seen them.
    using SceneSource = std::function<void(Scene&, class TemplateBuilder&)>;
    // Runs after a scene's objects are built and before they are activated (injection).
    using SceneBuiltHook = std::function<void(Scene&, const std::vector<GameObject*>& roots)>;

    explicit World(core::Clock& clock);
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    core::Clock& clock() const { return clock_; }

    // Services of higher layers that belong to this world's run, one per type (see above).
    template <class T>
    T* FindService() const {
        return services_.FindService<T>();
    }
    template <class T>
    T& SetService(std::unique_ptr<T> service) {
        return services_.SetService(std::move(service));
    }
    template <class T>
    void LinkService(T& service) {
        services_.LinkService(service);
    }

    // A new object at the root of `scene` (the active scene by default).
    GameObject& CreateGameObject(std::string name, Scene* scene = nullptr);
    // Destroys at the end of the current frame stage (children and components too).
    void Destroy(GameObject& object);
    void Destroy(Component& component);
    void DestroyImmediate(GameObject& object);
    void DestroyImmediate(Component& component);
    // Moves a root object to the scene that survives every scene change.
    void DontDestroyOnLoad(GameObject& object);
    void FlushDestroyed();

    std::shared_ptr<SceneOperation> LoadSceneAsync(const std::string& name);
    std::shared_ptr<SceneOperation> UnloadSceneAsync(const std::string& name);
    // A loaded scene made at once, without data (tests, tools).
    Scene& CreateScene(const std::string& name);
    Scene* GetSceneByName(const std::string& name) const;
    int sceneCount() const { return static_cast<int>(scenes_.size()); }
    Scene& GetSceneAt(int index) const { return *scenes_.at(static_cast<std::size_t>(index)); }
    Scene* activeScene() const { return active_; }
    bool SetActiveScene(Scene& scene);
    Scene& persistentScene() { return *persistent_; }
    void SetSceneSource(SceneSource source) { source_ = std::move(source); }
    void AddSceneBuiltHook(SceneBuiltHook hook) { builtHooks_.push_back(std::move(hook)); }
    // Advances pending loads and unloads: one step per frame.
    void ProcessSceneOperations();

    // Frame stages.
    void RunStarts();
    void RunFixedUpdate();
    void RunUpdate();
    void RunRoutines();
    void RunLateUpdate();

    RoutineHandle StartRoutine(Behaviour& owner, Routine routine);
    void StopRoutine(RoutineHandle handle);
    void StopRoutines(Behaviour& owner);
    std::size_t routineCount() const { return routines_.size(); }

    template <class T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
        std::vector<T*> out;
        ForEachScene([&](Scene& scene) {
            for (GameObject* root : scene.roots())
                for (T* t : root->GetComponentsInChildren<T>(includeInactive)) out.push_back(t);
        });
        return out;
    }
    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const {
        auto all = FindObjectsOfType<T>(includeInactive);
        return all.empty() ? nullptr : all.front();
    }
    // Loaded scenes in load order, then the persistent scene.
    void ForEachScene(const std::function<void(Scene&)>& visit) const;

    // Lifecycle transitions, called by objects as their activity changes.
    void Activate(Behaviour& behaviour);
    void Deactivate(Behaviour& behaviour);

private:
    struct PendingOperation {
        bool load;
        std::shared_ptr<SceneOperation> operation;
    };
    struct RoutineEntry {
        std::uint64_t id;
        Behaviour* owner;
        Routine::Handle handle;
    };
    enum Hook { kFixed, kUpdate, kLate, kHookKinds };

    void Register(Behaviour& b);
    void Unregister(Behaviour& b);
    void Dispatch(Hook kind, void (Behaviour::*method)());
    void Compact(Hook kind);
    bool Resume(RoutineEntry& entry);  // true when the routine has ended
    void ResumeWaiter(std::uint64_t id);
    bool IsReady(const RoutineWait& wait) const;
    void DestroyTree(GameObject& object, std::vector<std::shared_ptr<GameObject>>& released);
    void DestroyComponentNow(Component& component);
    void LoadNow(PendingOperation& op);
    void UnloadNow(PendingOperation& op);
    void UnloadScene(Scene& scene);

    core::Clock& clock_;
    // Declared first, so it goes after the scenes: their containers dispose into it.
    core::ServiceTable services_;
    std::vector<std::unique_ptr<Scene>> scenes_;
    std::unique_ptr<Scene> persistent_;
    Scene* active_ = nullptr;
    SceneSource source_;
    std::vector<SceneBuiltHook> builtHooks_;
    std::deque<PendingOperation> operations_;

    std::vector<Behaviour*> lists_[kHookKinds];
    int holes_[kHookKinds] = {0, 0, 0};  // unregistered slots waiting for Compact
    std::vector<std::weak_ptr<Object>> pendingStart_;
    std::vector<std::weak_ptr<Object>> starting_;  // RunStarts' batch; the two swap, keeping their room
    std::vector<std::shared_ptr<Object>> destroyQueue_;
    std::vector<std::shared_ptr<Object>> graveyard_;  // destroyed, freed at the next flush
    std::vector<RoutineEntry> routines_;
    std::vector<void*> executing_;  // routines currently on the stack, innermost last
    std::uint64_t nextRoutineId_ = 1;
    bool dispatching_ = false;
    friend class Behaviour;
};

}  // namespace gb::engine::scene
