/*
 * Runs the life of scene objects from creation through hooks and routines to destruction. Activate
 * puts a behaviour in the per-hook lists and queues its Start; RunStarts and Dispatch work through
 * those, and Deactivate takes it out again. Destruction goes through the same Deactivate, then
 * parks objects in a graveyard that FlushDestroyed empties. Because hooks and routines can call
 * back into nearly all of this, loops work on copies, fixed counts or indices, and state flags are
 * set before user code runs. List slots and routine entries are blanked first and removed later,
 * when no pass is using them.
 */
#include "engine/scene/World.h"

#include <algorithm>

#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "engine/scene/Instantiate.h"

namespace gb::engine::scene {
World::World(core::Clock& clock) : clock_(clock), persistent_(std::make_unique<Scene>("DontDestroyOnLoad", *this)) {
    persistent_->loaded_ = true;
}

// Routine frames go first, without being resumed, so the Deactivate calls during unloading find no
// routines left to stop. The persistent scene is emptied last, and the final flush frees what the
// unloads left in the graveyard.
World::~World() {
    for (auto& entry : routines_)
        if (entry.handle) entry.handle.destroy();
    routines_.clear();
    while (!scenes_.empty()) UnloadScene(*scenes_.back());
    UnloadScene(*persistent_);
    FlushDestroyed();
}

GameObject& World::CreateGameObject(std::string name, Scene* scene) {
    Scene* target = scene ? scene : active_;
    // With no scene given and none active, the object goes to the first loaded scene, or to the
    // persistent one if there is none.
    if (!target) target = scenes_.empty() ? persistent_.get() : scenes_.front().get();
    auto object = std::make_shared<GameObject>(std::move(name), *target);
    GameObject& ref = *object;
    target->Adopt(std::move(object));
    target->AddRoot(ref);
    ref.activeInHierarchy_ = true;
    return ref;
}

// Queuing does not set the destroyed flag, so an object can be queued twice; FlushDestroyed skips
// the second entry.
void World::Destroy(GameObject& object) {
    if (object.IsDestroyed()) return;
    destroyQueue_.push_back(object.shared_from_this());
}

void World::Destroy(Component& component) {
    if (component.IsDestroyed()) return;
    destroyQueue_.push_back(component.shared_from_this());
}

void World::FlushDestroyed() {
    while (!destroyQueue_.empty()) {
        // The batch is moved out because OnDestroy hooks may queue more while it is walked; the
        // outer loop then picks those up in the same flush.
        auto queue = std::move(destroyQueue_);
        destroyQueue_.clear();
        for (auto& target : queue) {
            if (target->IsDestroyed()) continue;
            if (auto* go = dynamic_cast<GameObject*>(target.get()))
                DestroyImmediate(*go);
            else if (auto* c = dynamic_cast<Component*>(target.get()))
                DestroyImmediate(*c);
        }
    }
    // Freed between stages only: destructors may destroy further objects, which land here again.
    while (!graveyard_.empty()) {
        auto dead = std::move(graveyard_);
        graveyard_.clear();
    }
}

void World::DestroyImmediate(Component& component) {
    if (component.IsDestroyed()) return;
    // Erasing the component from its object's list drops that reference, so this one keeps it
    // alive until the graveyard holds it.
    auto keep = component.shared_from_this();
    DestroyComponentNow(component);
    auto& list = component.gameObject().components_;
    list.erase(std::remove_if(list.begin(), list.end(), [&](auto& c) { return c.get() == &component; }), list.end());
    ++component.gameObject().componentsVersion_;
    graveyard_.push_back(std::move(keep));
}

// OnDisable comes before OnDestroy, and a behaviour that never had Awake gets no OnDestroy. The
// flag is set last, so both hooks still see the component as not destroyed.
void World::DestroyComponentNow(Component& component) {
    if (auto* b = dynamic_cast<Behaviour*>(&component)) {
        Deactivate(*b);
        if (b->awoken_) core::Log::Guarded([&] { b->OnDestroy(); });
    }
    component.destroyed_ = true;
}

void World::DestroyImmediate(GameObject& object) {
    if (object.IsDestroyed()) return;
    auto keep = std::static_pointer_cast<GameObject>(object.shared_from_this());
    object.RefreshActive(false);
    // The whole tree stays in memory until every OnDestroy has run, so a parent's hook
    // can still walk its children.
    std::vector<std::shared_ptr<GameObject>> released;
    DestroyTree(object, released);
    // A parent that lives on would otherwise keep a pointer to freed memory in its child list.
    // SetParent refuses destroyed objects only when there is a new parent, so this detach goes
    // through.
    object.transform().SetParent(nullptr, false);  // destroyed: leaves the parent, never becomes a root
    graveyard_.insert(graveyard_.end(), std::make_move_iterator(released.begin()), std::make_move_iterator(released.end()));
    graveyard_.push_back(std::move(keep));
}

void World::DestroyTree(GameObject& object, std::vector<std::shared_ptr<GameObject>>& released) {
    // Children go before their parent. Both loops run over copies, since OnDestroy hooks may
    // change the child and component lists.
    for (Transform* child : std::vector<Transform*>(object.transform().children()))
        DestroyTree(child->gameObject(), released);
    for (auto& c : std::vector<std::shared_ptr<Component>>(object.components_))
        if (!c->IsDestroyed()) DestroyComponentNow(*c);
    object.destroyed_ = true;
    object.activeInHierarchy_ = false;
    auto owned = object.scene_->Release(object);
    // Drops a pending request for an object that is now gone. It compares against `owned`, so it
    // has to come before the move below.
    destroyQueue_.erase(std::remove(destroyQueue_.begin(), destroyQueue_.end(), owned), destroyQueue_.end());
    if (owned) released.push_back(std::move(owned));
}

void World::DontDestroyOnLoad(GameObject& object) {
    Transform* root = &object.transform();
    while (root->parent()) root = root->parent();
    GameObject& top = root->gameObject();
    // Already there: going on would add the object to the root list a second time.
    if (top.scene_ == persistent_.get()) return;
    // Ownership is held per object by the scene, so the whole tree is handed over one object at a
    // time, while only the top is listed as a root.
    top.Walk(true, [&](GameObject& go) {
        auto owned = go.scene_->Release(go);
        if (owned) persistent_->Adopt(std::move(owned));
        return true;
    });
    persistent_->AddRoot(top);
}

// Names are not checked for duplicates; GetSceneByName returns the earliest loaded match. The
// first scene made becomes the active one.
Scene& World::CreateScene(const std::string& name) {
    scenes_.push_back(std::make_unique<Scene>(name, *this));
    Scene& scene = *scenes_.back();
    scene.loaded_ = true;
    if (!active_) active_ = &scene;
    return scene;
}

// The persistent scene is not searched, so an unload by name cannot pick it.
Scene* World::GetSceneByName(const std::string& name) const {
    for (auto& s : scenes_)
        if (s->name() == name) return s.get();
    return nullptr;
}

bool World::SetActiveScene(Scene& scene) {
    if (!scene.isLoaded() || &scene == persistent_.get()) return false;
    active_ = &scene;
    return true;
}

// Only queues the request. The operation is shared with the queue, so the caller may drop it
// without cancelling the load.
std::shared_ptr<SceneOperation> World::LoadSceneAsync(const std::string& name) {
    auto op = std::make_shared<SceneOperation>();
    op->sceneName = name;
    operations_.push_back({true, op});
    return op;
}

std::shared_ptr<SceneOperation> World::UnloadSceneAsync(const std::string& name) {
    auto op = std::make_shared<SceneOperation>();
    op->sceneName = name;
    operations_.push_back({false, op});
    return op;
}

void World::ProcessSceneOperations() {
    if (operations_.empty()) return;
    // Taken off the queue before it runs, as scene hooks may queue further operations.
    PendingOperation op = std::move(operations_.front());
    operations_.pop_front();
    if (op.load)
        LoadNow(op);
    else
        UnloadNow(op);
    // Set after a failure too, so isDone alone does not mean success; `failed` is already set by
    // then.
    op.operation->isDone = true;
}

void World::LoadNow(PendingOperation& op) {
    // The scene is listed, and possibly active, while it is still being built, so the source and
    // the hooks can already look it up.
    Scene& scene = CreateScene(op.operation->sceneName);
    {
        TemplateBuilder builder(scene);
        try {
            // Without a source the load still succeeds and gives an empty scene, which the hooks
            // can fill.
            if (source_) source_(scene, builder);
            for (auto& hook : builtHooks_) hook(scene, builder.roots());
            builder.Release(nullptr);
            return;
        } catch (const std::exception& e) {
            core::Log::Error("Scene " + scene.name() + " could not be loaded");
            core::Log::Exception(e);
            op.operation->failed = true;
        }
    }
    // Half a scene is not loaded: what was built goes with the builder, before it woke.
    UnloadScene(scene);
}

void World::UnloadNow(PendingOperation& op) {
    Scene* scene = GetSceneByName(op.operation->sceneName);
    if (!scene) {
        core::Log::Warning("Cannot unload scene " + op.operation->sceneName + ": it is not loaded");
        op.operation->failed = true;
        return;
    }
    UnloadScene(*scene);
}

void World::UnloadScene(Scene& scene) {
    for (GameObject* root : std::vector<GameObject*>(scene.roots())) DestroyImmediate(*root);
    scene.loaded_ = false;
    if (&scene == persistent_.get()) return;
    auto it = std::find_if(scenes_.begin(), scenes_.end(), [&](auto& s) { return s.get() == &scene; });
    if (it == scenes_.end()) return;
    scenes_.erase(it);
    // The scene is already freed here; only its address is compared.
    if (active_ == &scene) active_ = scenes_.empty() ? nullptr : scenes_.front().get();
}

void World::ForEachScene(const std::function<void(Scene&)>& visit) const {
    // Visits a copied list, so a visitor may create scenes without upsetting the loop; those new
    // scenes are not visited.
    for (auto& s : std::vector<Scene*>([&] {
             std::vector<Scene*> v;
             for (auto& s : scenes_) v.push_back(s.get());
             return v;
         }()))
        visit(*s);
    visit(*persistent_);
}

void World::Activate(Behaviour& b) {
    if (b.IsDestroyed()) return;
    // Awake runs once, even for a disabled behaviour. The flag goes up first, so a nested Activate
    // from inside Awake does not run it again.
    if (!b.awoken_) {
        b.awoken_ = true;
        core::Log::Guarded([&] { b.Awake(); });
    }
    // Checked after Awake, which may have disabled or destroyed the behaviour, or already set it
    // running through a nested call.
    if (!b.enabled_ || b.running_ || b.IsDestroyed() || !b.gameObject().activeInHierarchy()) return;
    b.running_ = true;
    Register(b);
    // Turning a behaviour off and on before its Start queues it twice; RunStarts skips the second
    // entry because started_ is set by then.
    if (!b.started_) pendingStart_.push_back(b.weak_from_this());
    core::Log::Guarded([&] { b.OnEnable(); });
}

void World::Deactivate(Behaviour& b) {
    if (!b.running_) return;
    // Cleared before any user code runs: a nested Deactivate returns at once, and StartRoutine
    // refuses a routine started from OnDisable.
    b.running_ = false;
    Unregister(b);
    if (b.routineCount_ > 0) StopRoutines(b);
    core::Log::Guarded([&] { b.OnDisable(); });
}

void World::Register(Behaviour& b) {
    static constexpr std::uint8_t bits[kHookKinds] = {kHookFixedUpdate, kHookUpdate, kHookLateUpdate};
    for (int k = 0; k < kHookKinds; ++k) {
        if (!(b.hooks_ & bits[k])) continue;
        // The slot is the behaviour's index in the list, which lets Unregister find it without a
        // search.
        b.slots_[k] = static_cast<int>(lists_[k].size());
        lists_[k].push_back(&b);
    }
}

void World::Unregister(Behaviour& b) {
    for (int k = 0; k < kHookKinds; ++k) {
        if (b.slots_[k] < 0) continue;
        // Blanked rather than erased: erasing would shift the entries behind it, breaking their
        // stored slots and making a running Dispatch skip one.
        lists_[k][static_cast<std::size_t>(b.slots_[k])] = nullptr;
        b.slots_[k] = -1;
        ++holes_[k];
    }
}

// Closes the gaps in place and keeps the order: A, null, C becomes A, C, and C's slot goes from 2
// to 1. It must not run while this list is being dispatched.
void World::Compact(Hook kind) {
    auto& list = lists_[kind];
    std::size_t out = 0;
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (!list[i]) continue;
        list[out] = list[i];
        list[out]->slots_[kind] = static_cast<int>(out);
        ++out;
    }
    list.resize(out);
    holes_[kind] = 0;
}

void World::RunStarts() {
    // Starts may enable further behaviours; those start in the same pass.
    for (int guard = 0; guard < 16 && !pendingStart_.empty(); ++guard) {
        starting_.swap(pendingStart_);
        for (auto& weak : starting_) {
            auto object = weak.lock();
            auto* b = static_cast<Behaviour*>(object.get());
            // One that was turned off before its Start is dropped here and queued again by
            // Activate when it is turned back on.
            if (!b || b->IsDestroyed() || !b->running_ || b->started_) continue;
            b->started_ = true;
            core::Log::Guarded([&] { b->Start(); });
        }
        starting_.clear();
    }
}

void World::Dispatch(Hook kind, void (Behaviour::*method)()) {
    auto& list = lists_[kind];
    // The count is fixed up front, so behaviours registered during the pass wait for the next one.
    // Access is by index because their registration may reallocate the list.
    const std::size_t count = list.size();
    for (std::size_t i = 0; i < count; ++i) {
        Behaviour* b = list[i];
        // A hook that destroys its own object at once is safe: destroyed objects are freed
        // only between stages.
        if (!b || !b->started_) continue;
        try {
            (b->*method)();
        } catch (const std::exception& e) {
            core::Log::Exception(e);
        }
    }
    // Behaviours unregistered before or during the pass left holes; close them now.
    if (holes_[kind] > 0) Compact(kind);
}

void World::RunFixedUpdate() {
    RunStarts();
    Dispatch(kFixed, &Behaviour::FixedUpdate);
}

void World::RunUpdate() {
    RunStarts();
    Dispatch(kUpdate, &Behaviour::Update);
}

// There is no RunStarts here, so a behaviour enabled since the last one is skipped by Dispatch
// until a later stage has started it.
void World::RunLateUpdate() { Dispatch(kLate, &Behaviour::LateUpdate); }

RoutineHandle World::StartRoutine(Behaviour& owner, Routine routine) {
    if (!routine) return {};
    if (!owner.running_) {
        core::Log::Error("Coroutine couldn't be started because the game object '" + owner.gameObject().name() +
                         "' is inactive!");
        return {};
    }
    // From here the world owns the coroutine frame and has to destroy it itself.
    auto handle = routine.Release();
    handle.promise().owner = &owner;
    std::uint64_t id = nextRoutineId_++;
    handle.promise().id = id;
    routines_.push_back({id, &owner, handle});
    owner.routineCount_++;
    // A routine that ends at once leaves an empty entry, swept by the next routine pass.
    Resume(routines_.back());
    return {id};
}

bool World::Resume(RoutineEntry& entry) {
    Routine::Handle handle = entry.handle;
    std::uint64_t id = entry.id;
    Behaviour* owner = entry.owner;
    auto keep = owner->shared_from_this();  // the routine may destroy its owner at once
    executing_.push_back(handle.address());
    handle.resume();  // may start, stop or add routines: `entry` is not used after this
    executing_.pop_back();
    // Looked up again by id, since the vector may have been reallocated. An entry without a handle
    // means StopRoutine was called on the routine while it ran and left the frame to be destroyed
    // here.
    auto it = std::find_if(routines_.begin(), routines_.end(), [&](auto& e) { return e.id == id; });
    bool stopped = it == routines_.end() || !it->handle;
    if (!handle.done() && !stopped) return false;
    // Read before the frame is destroyed, because the promise lives inside it.
    std::uint64_t waiter = handle.promise().waiter;
    *handle.promise().finished = true;
    handle.destroy();
    // After a stop the handle is already blank and the count already lowered, so it must not be
    // lowered twice.
    if (it != routines_.end() && it->handle) {
        it->handle = {};
        owner->routineCount_--;
    }
    ResumeWaiter(waiter);
    return true;
}

void World::ResumeWaiter(std::uint64_t id) {
    // A routine awaiting a nested one goes on in the same pass the nested one ends,
    // not a frame later for every level of nesting.
    if (id == 0) return;
    auto it = std::find_if(routines_.begin(), routines_.end(), [&](auto& e) { return e.id == id && e.handle; });
    if (it == routines_.end()) return;
    // A coroutine that is still running must not be resumed again.
    if (std::find(executing_.begin(), executing_.end(), it->handle.address()) != executing_.end()) return;
    // The waiter may be waiting for something else by now, so its current wait is tested first.
    if (IsReady(it->handle.promise().wait)) Resume(*it);
}

bool World::IsReady(const RoutineWait& wait) const {
    switch (wait.kind) {
        case RoutineWait::Kind::None: return true;
        // Strictly later: a wait taken in frame 10 is ready from frame 11, so a routine resumed
        // early by ResumeWaiter does not run again in the same pass.
        case RoutineWait::Kind::Frame: return clock_.frameCount() > wait.frame;
        case RoutineWait::Kind::GameTime: return clock_.time() >= wait.until;
        case RoutineWait::Kind::RealTime: return clock_.realtimeSinceStartup() >= wait.until;
        case RoutineWait::Kind::Condition: return wait.condition();
        case RoutineWait::Kind::Nested: return !wait.nestedFinished || *wait.nestedFinished;
    }
    return true;
}

void World::RunRoutines() {
    // Routines started during the pass have already run to their first wait, so they are left for
    // the next pass.
    const std::size_t count = routines_.size();
    for (std::size_t i = 0; i < count && i < routines_.size(); ++i) {
        if (!routines_[i].handle) continue;
        bool ready = false;
        try {
            ready = IsReady(routines_[i].handle.promise().wait);
        } catch (const std::exception& e) {
            core::Log::Exception(e);
            // A condition that throws counts as met; otherwise the routine would be tested, and
            // would throw, on each pass.
            ready = true;
        }
        if (ready) Resume(routines_[i]);
    }
    routines_.erase(std::remove_if(routines_.begin(), routines_.end(), [](auto& e) { return !e.handle; }),
                    routines_.end());
}

void World::StopRoutine(RoutineHandle handle) {
    auto it = std::find_if(routines_.begin(), routines_.end(), [&](auto& e) { return e.id == handle.id; });
    // Unknown, ended and empty handles fall out here, so stopping twice does no harm.
    if (it == routines_.end() || !it->handle) return;
    Routine::Handle h = it->handle;
    // Blanked before the frame is destroyed, so code run by its destructors sees the routine as
    // gone. A routine waiting on this one is not resumed from here; it finds the finished flag the
    // next time its wait is tested.
    it->handle = {};
    it->owner->routineCount_--;
    *h.promise().finished = true;
    // A routine that stops itself is still on the stack; Resume destroys it afterwards.
    if (std::find(executing_.begin(), executing_.end(), h.address()) == executing_.end()) h.destroy();
}

void World::StopRoutines(Behaviour& owner) {
    // The routines there are now, by index: a stopped routine's frame may start others, which
    // are added at the end (entries leave the list only in RunRoutines).
    const std::size_t present = routines_.size();
    for (std::size_t i = 0; i < present; ++i)
        if (routines_[i].owner == &owner && routines_[i].handle) StopRoutine({routines_[i].id});
}

}  // namespace gb::engine::scene
