/*
 * Steps a headless engine frame by frame and checks which hooks components receive, in what order,
 * and when destroyed objects really go. Most cases build objects through world(), advance with
 * host.Step and compare TakeJournal() with an exact list; taking the journal also empties it, so a
 * comparison covers only what happened since the last take. Callbacks in a Probe's `on` array
 * change the scene in the middle of a dispatch. Ref handles are taken before a destruction,
 * because they can still be asked about a target whose memory is gone.
 */
#include <gtest/gtest.h>

#include "engine/core/Error.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneFixture.h"

namespace gb::engine::scene::testing {
namespace {

using LifecycleTest = SceneTest;

TEST_F(LifecycleTest, HooksRunInOrderOverAnObjectsLife) {
    GameObject& go = world().CreateGameObject("Car");
    go.AddComponent<Probe>("a");
    // No frame has been stepped yet, so both hooks ran inside AddComponent; Start is held back
    // until the next frame.
    EXPECT_EQ(TakeJournal(), (Journal{"a.Awake", "a.OnEnable"}));

    host.Step();  // 1/60 s: no fixed step is due yet
    EXPECT_EQ(TakeJournal(), (Journal{"a.Start", "a.Update", "a.LateUpdate"}));
    host.Step();
    EXPECT_EQ(TakeJournal(), (Journal{"a.FixedUpdate", "a.Update", "a.LateUpdate"}));

    go.SetActive(false);
    EXPECT_EQ(TakeJournal(), (Journal{"a.OnDisable"}));
    host.Step();
    // Frames go on passing while the object is inactive, but none of its frame hooks are called.
    EXPECT_EQ(TakeJournal(), Journal{});
    go.SetActive(true);  // no second Awake or Start
    host.Step();
    // The journal was not taken between SetActive and Step, so OnEnable stands in the same list as
    // the frame that follows it.
    EXPECT_EQ(TakeJournal(), (Journal{"a.OnEnable", "a.FixedUpdate", "a.Update", "a.LateUpdate"}));

    Ref<GameObject> ref(&go);
    world().Destroy(go);
    // Destroy only queues the object. Its hooks run when the queue is flushed, so nothing is noted
    // yet.
    EXPECT_EQ(TakeJournal(), Journal{});
    host.Step();  // flushed at the end of the first stage, before any update
    EXPECT_EQ(TakeJournal(), (Journal{"a.OnDisable", "a.OnDestroy"}));
    EXPECT_FALSE(ref.alive());
    EXPECT_EQ(mainScene.Find("Car"), nullptr);
}

TEST_F(LifecycleTest, InactiveObjectsWakeOnFirstActivation) {
    GameObject& parent = world().CreateGameObject("Parent");
    parent.SetActive(false);
    GameObject& child = world().CreateGameObject("Child");
    // The child must be under the inactive parent before it gets its probes; on an active object
    // AddComponent would wake them at once.
    child.transform().SetParent(&parent.transform());
    auto& a = child.AddComponent<Probe>("a");
    auto& b = child.AddComponent<Probe>("b");
    // Disabled before it has ever woken, which separates Awake (needs only an active object) from
    // OnEnable and Start (need an enabled component too).
    b.SetEnabled(false);
    // Two frames, because the first fixed step falls in the second one; the empty journal then
    // rules out FixedUpdate as well.
    host.Step(2);
    EXPECT_EQ(TakeJournal(), Journal{});
    EXPECT_FALSE(a.isActiveAndEnabled());

    // A disabled behaviour still wakes, but neither enables nor starts.
    parent.SetActive(true);
    // Waking goes component by component: a gets both Awake and OnEnable before b gets its Awake.
    EXPECT_EQ(TakeJournal(), (Journal{"a.Awake", "a.OnEnable", "b.Awake"}));
    host.Step();
    EXPECT_EQ(TakeJournal(), (Journal{"a.Start", "a.FixedUpdate", "a.Update", "a.LateUpdate"}));

    b.SetEnabled(true);
    host.Step();
    // The late Start of b comes ahead of the whole frame, even of a.FixedUpdate. After that the
    // hooks go stage by stage, with a before b in each.
    EXPECT_EQ(TakeJournal(), (Journal{"b.OnEnable", "b.Start", "a.FixedUpdate", "b.FixedUpdate", "a.Update", "b.Update",
                                      "a.LateUpdate", "b.LateUpdate"}));

    // Never woken: destroying it calls nothing.
    GameObject& sleeper = world().CreateGameObject("Sleeper");
    // Deactivated before the probe is added, so Awake never runs, and OnDisable and OnDestroy are
    // then left out too.
    sleeper.SetActive(false);
    sleeper.AddComponent<Probe>("s");
    world().DestroyImmediate(sleeper);
    EXPECT_EQ(TakeJournal(), Journal{});
}

TEST_F(LifecycleTest, DisablingDuringDispatchSkipsTheRestOfThatBehavioursFrame) {
    auto& a = world().CreateGameObject("A").AddComponent<Probe>("a");
    auto& b = world().CreateGameObject("B").AddComponent<Probe>("b");
    world().CreateGameObject("C").AddComponent<Probe>("c");
    host.Step(2);
    // Drops the start-up hooks, so the next comparison holds just the one frame under test.
    TakeJournal();

    // Probes update in the order they were created, so b is disabled before its turn and a during
    // its own, while c shows that the dispatch carries on.
    a.on[Probe::kUpdate] = [&](Probe& self) {
        b.SetEnabled(false);
        self.SetEnabled(false);
    };
    host.Step();
    // OnDisable runs inside SetEnabled, which puts both calls between a.Update and c.Update. b
    // loses Update and LateUpdate; a finishes the Update it is in and loses only LateUpdate.
    EXPECT_EQ(TakeJournal(), (Journal{"a.FixedUpdate", "b.FixedUpdate", "c.FixedUpdate", "a.Update", "b.OnDisable",
                                      "a.OnDisable", "c.Update", "c.LateUpdate"}));
}

TEST_F(LifecycleTest, DestroyDuringUpdateWaitsForTheEndOfTheStage) {
    auto& a = world().CreateGameObject("A").AddComponent<Probe>("a");
    GameObject& bObject = world().CreateGameObject("B");
    auto& b = bObject.AddComponent<Probe>("b");
    auto& c = world().CreateGameObject("C").AddComponent<Probe>("c");
    host.Step(2);
    TakeJournal();

    Ref<Probe> bRef(&b);
    Ref<GameObject> bObjectRef(&bObject);
    // Set from c's Update, which runs after a has queued the destruction but within the same
    // stage.
    bool aliveDuringStage = false;
    a.on[Probe::kUpdate] = [&](Probe&) {
        // For b the whole object is queued, for c only the component; the last two checks of this
        // case tell the two apart.
        world().Destroy(bObject);
        world().Destroy(c);
        world().Destroy(c);  // twice is harmless
    };
    c.on[Probe::kUpdate] = [&](Probe&) { aliveDuringStage = bRef.alive() && bObjectRef.alive(); };
    host.Step();
    EXPECT_TRUE(aliveDuringStage);
    EXPECT_FALSE(bRef.alive());
    EXPECT_FALSE(bObjectRef.alive());
    // b and c still get the Update of this stage although a queued them first. The flush falls
    // between Update and LateUpdate and takes them in queue order, so only a reaches LateUpdate,
    // and c is ended once despite being queued twice.
    EXPECT_EQ(TakeJournal(),
              (Journal{"a.FixedUpdate", "b.FixedUpdate", "c.FixedUpdate", "a.Update", "b.Update", "c.Update",
                       "b.OnDisable", "b.OnDestroy", "c.OnDisable", "c.OnDestroy", "a.LateUpdate"}));
    EXPECT_EQ(world().activeScene()->Find("B"), nullptr);
    EXPECT_NE(world().activeScene()->Find("C"), nullptr);  // only the component went
}

TEST_F(LifecycleTest, DestroyingATreeLeavesNoRootsBehindAndParentsStillSeeTheirChildren) {
    GameObject& parent = world().CreateGameObject("Parent");
    GameObject& child = world().CreateGameObject("Child");
    GameObject& grandchild = world().CreateGameObject("Grandchild");
    child.transform().SetParent(&parent.transform());
    grandchild.transform().SetParent(&child.transform());
    std::vector<std::string> seenByParent;
    auto& p = parent.AddComponent<Probe>("p");
    // Reads the children from inside the parent's own OnDestroy, which works only if they are
    // still attached and alive at that moment.
    p.on[Probe::kOnDestroy] = [&](Probe& self) {
        for (Transform* t : self.transform().children()) seenByParent.push_back(t->gameObject().name());
    };
    grandchild.AddComponent<Probe>("g");
    Scene& scene = *world().activeScene();
    // SetParent has taken the child and grandchild out of the root list, leaving just the parent
    // of the three objects.
    ASSERT_EQ(scene.roots().size(), 1u);

    // Destroying a leaf must detach it from its parent and lower the object count from 3 to 2,
    // without touching the root list.
    world().DestroyImmediate(grandchild);
    EXPECT_EQ(child.transform().childCount(), 0);
    EXPECT_EQ(scene.roots(), std::vector<GameObject*>{&parent});
    EXPECT_EQ(scene.objectCount(), 2u);

    world().DestroyImmediate(parent);
    // OnDestroy of the parent ran while Child was still there; the grandchild had gone earlier.
    EXPECT_EQ(seenByParent, std::vector<std::string>{"Child"});
    EXPECT_TRUE(scene.roots().empty());
    EXPECT_EQ(scene.objectCount(), 0u);
    // Runs a frame over the emptied scene, so that an entry left behind for a destroyed object
    // would be used here.
    host.Step();
}

// Deactivating a parent walks its children as they were; a child whose OnDisable destroys a
// later sibling at once (a pool taking its items back) must not leave the walk on freed memory.
TEST_F(LifecycleTest, AChildThatDestroysItsSiblingWhileItsParentIsDeactivatedEndsTheSiblingOnce) {
    GameObject& parent = world().CreateGameObject("Parent");
    GameObject& first = world().CreateGameObject("First");
    GameObject& second = world().CreateGameObject("Second");
    GameObject& third = world().CreateGameObject("Third");
    for (GameObject* child : {&first, &second, &third}) child->transform().SetParent(&parent.transform());
    auto& a = first.AddComponent<Probe>("first");
    second.AddComponent<Probe>("second");
    third.AddComponent<Probe>("third");
    // Runs while SetActive on the parent is still walking the three children, and removes the one
    // the walk would visit next.
    a.on[Probe::kOnDisable] = [&](Probe&) { world().DestroyImmediate(second); };
    host.Step();
    TakeJournal();

    parent.SetActive(false);
    // second gets its OnDisable from the destruction and not again from the walk, which still goes
    // on to third.
    EXPECT_EQ(TakeJournal(), (Journal{"first.OnDisable", "second.OnDisable", "second.OnDestroy", "third.OnDisable"}));
    EXPECT_EQ(parent.transform().childCount(), 2);
    host.Step();
}

TEST_F(LifecycleTest, ABehaviourMayDestroyItsOwnObjectAtOnceFromItsHooks) {
    struct SelfDestroyer : Behaviour {
        int updates = 0;
        void Update() override {
            gameObject().world().DestroyImmediate(gameObject());
            ++updates;  // still our memory until the hook returns
        }
    };
    world().CreateGameObject("Doomed").AddComponent<SelfDestroyer>();
    // The first frame runs the Update that destroys the object; the second must get by without it.
    host.Step(2);
    EXPECT_EQ(world().activeScene()->Find("Doomed"), nullptr);
}

TEST_F(LifecycleTest, AThrowingHookIsLoggedAndTheOthersStillRun) {
    auto& a = world().CreateGameObject("A").AddComponent<Probe>("a");
    world().CreateGameObject("B").AddComponent<Probe>("b");
    // Probe writes its journal entry before calling this, so the throw comes after "a.Update" has
    // been noted.
    a.on[Probe::kUpdate] = [](Probe&) { throw FormatError("bad update"); };
    host.Step(2);
    // One error per throwing frame, made of the exception's type name and its message: two frames,
    // two equal lines.
    EXPECT_EQ(host.log.Texts(core::LogLevel::Error), (std::vector<std::string>(2, "FormatError: bad update")));
    auto journal = TakeJournal();
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "b.Update"), 2);
    // A throw costs a only the rest of that one hook: it stays enabled and gets LateUpdate in both
    // frames.
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "a.LateUpdate"), 2);
}

// Frame hooks are scheduled only for classes that override them.
struct UpdateOnly : Behaviour {
    int updates = 0;
    void Update() override { ++updates; }
};
// Overrides only Awake and takes Update from its base, so the hook mask has to count inherited
// overrides, not just those the class declares itself.
struct InheritsUpdate : UpdateOnly {
    void Awake() override {}
};
struct LateAndFixed : Behaviour {
    void FixedUpdate() override {}
    void LateUpdate() override {}
};
struct NoFrameHooks : Behaviour {
    void Awake() override {}
    void OnDestroy() override {}
};
static_assert(HooksOf<UpdateOnly>() == kHookUpdate);
static_assert(HooksOf<InheritsUpdate>() == kHookUpdate);
static_assert(HooksOf<LateAndFixed>() == (kHookFixedUpdate | kHookLateUpdate));
// Awake and OnDestroy have no bit in the mask, which covers the three per-frame hooks only. Probe
// overrides all eight hooks and still yields three bits.
static_assert(HooksOf<NoFrameHooks>() == kHookNone);
static_assert(HooksOf<Probe>() == (kHookFixedUpdate | kHookUpdate | kHookLateUpdate));

TEST_F(LifecycleTest, InheritedOverridesAreDispatched) {
    auto& inherited = world().CreateGameObject("I").AddComponent<InheritsUpdate>();
    host.Step(3);
    // Three frames give three updates, so the frame in which a component starts also updates it.
    EXPECT_EQ(inherited.updates, 3);
}

TEST_F(LifecycleTest, RefsDieWithTheirTarget) {
    GameObject& go = world().CreateGameObject("Target");
    Probe& probe = go.AddComponent<Probe>();
    Ref<GameObject> object(&go);
    Ref<Probe> component(&probe);
    // A Ref converts to a Ref of a base class and keeps following the same target: once the probe
    // is destroyed, this one turns null as well.
    Ref<Behaviour> asBase = component;
    Ref<Probe> empty;
    EXPECT_TRUE(object.alive());
    EXPECT_EQ(asBase.get(), &probe);
    EXPECT_FALSE(empty.alive());
    EXPECT_EQ(component, Ref<Probe>(&probe));
    EXPECT_FALSE(component == empty);

    Probe loose;  // not owned by a scene object: never alive
    EXPECT_FALSE(Ref<Probe>(&loose).alive());

    world().DestroyImmediate(go);
    EXPECT_FALSE(object.alive());
    EXPECT_FALSE(component);
    EXPECT_EQ(asBase.get(), nullptr);
    EXPECT_EQ(component, Ref<Probe>(component));  // identity survives death
    try {
        // Use through a dead Ref must throw instead of reaching freed memory; the failure on the
        // next line is reported if it does not.
        component->tag = "x";
        ADD_FAILURE() << "no error";
    } catch (const NullReferenceError& e) {
        EXPECT_STREQ(e.what(), "The object of type Probe has been destroyed");
    }
}

TEST_F(LifecycleTest, FindObjectsOfTypeSkipsInactiveUnlessAsked) {
    world().CreateGameObject("A").AddComponent<Probe>("a");
    GameObject& hidden = world().CreateGameObject("B");
    hidden.AddComponent<Probe>("b");
    hidden.SetActive(false);
    GameObject& kept = world().CreateGameObject("C");
    kept.AddComponent<Probe>("c");
    // Marks the object to outlive its scene. The search must still find it, in its place after the
    // scene's other objects.
    world().DontDestroyOnLoad(kept);

    auto tags = [](const std::vector<Probe*>& probes) {
        std::vector<std::string> out;
        for (auto* p : probes) out.push_back(p->tag);
        return out;
    };
    EXPECT_EQ(tags(world().FindObjectsOfType<Probe>()), (std::vector<std::string>{"a", "c"}));
    EXPECT_EQ(tags(world().FindObjectsOfType<Probe>(true)), (std::vector<std::string>{"a", "b", "c"}));
}

// The kept look-ups answer as the searching ones do while components come and go: the first live
// one in component order, found through a base class too, and none once all are destroyed.
TEST_F(LifecycleTest, CachedLookUpsFollowTheComponentsAsTheyChange) {
    GameObject& go = world().CreateGameObject("Host");
    // Compares each cached look-up with its searching counterpart after every change, for Probe
    // and for its base class; `when` names the step in a failure message.
    auto expectSame = [&](const char* when) {
        SCOPED_TRACE(when);
        EXPECT_EQ(go.GetCachedComponent<Probe>(), go.GetComponent<Probe>());
        EXPECT_EQ(go.GetCachedComponent<Behaviour>(), go.GetComponent<Behaviour>());
        std::vector<Probe*> visited;
        go.ForEachCachedComponent<Probe>([&](Probe& probe) { visited.push_back(&probe); });
        EXPECT_EQ(visited, go.GetComponents<Probe>());
    };
    expectSame("no components");
    EXPECT_EQ(go.GetCachedComponent<Probe>(), nullptr);
    Probe& first = go.AddComponent<Probe>("first");
    expectSame("one added");
    Probe& second = go.AddComponent<Probe>("second");
    expectSame("two added");
    EXPECT_EQ(go.GetCachedComponent<Probe>(), &first);
    world().DestroyImmediate(first);
    expectSame("the first destroyed");
    EXPECT_EQ(go.GetCachedComponent<Probe>(), &second);
    world().Destroy(second);  // queued: still there until the end of the stage
    expectSame("the second queued");
    // Flushes the queue without stepping a frame, so nothing but the destruction happens between
    // the two comparisons.
    world().FlushDestroyed();
    expectSame("the second destroyed");
    EXPECT_EQ(go.GetCachedComponent<Probe>(), nullptr);
}

}  // namespace
}  // namespace gb::engine::scene::testing
