/*
 * Checks rotation conventions, world poses, reparenting, sibling order and path lookup of
 * transforms. Most expectations are poses worked out by hand. The test of cached poses instead
 * rebuilds each world pose from the local values up the parent chain and compares the two after
 * each change. Comparisons allow a small tolerance, because rotations and divisions by scale
 * round.
 */
#include <gtest/gtest.h>

#include <functional>
#include <glm/gtc/epsilon.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtx/string_cast.hpp>
#include <string>
#include <vector>

#include "engine/scene/SceneFixture.h"

namespace gb::engine::scene::testing {
namespace {

::testing::AssertionResult Near(const glm::vec3& actual, const glm::vec3& expected, float eps = 1e-4f) {
    // Compares each component by itself, so eps bounds the error per axis and not the distance
    // between the points.
    if (glm::all(glm::epsilonEqual(actual, expected, eps))) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << glm::to_string(actual) << " is not " << glm::to_string(expected);
}

TEST(TransformMathTest, EulerAnglesTurnTheAxesAsDocumented) {
    struct Case {
        // The last three are where +Z, +X and +Y end up after the rotation.
        glm::vec3 euler, forward, right, up;
    } cases[] = {
        {{0, 0, 0}, {0, 0, 1}, {1, 0, 0}, {0, 1, 0}},
        {{0, 90, 0}, {1, 0, 0}, {0, 0, -1}, {0, 1, 0}},    // positive yaw turns +Z toward +X
        {{90, 0, 0}, {0, -1, 0}, {1, 0, 0}, {0, 0, 1}},    // positive pitch lowers the nose
        {{0, 0, 90}, {0, 0, 1}, {0, 1, 0}, {-1, 0, 0}},    // positive roll lifts the right side
        {{0, 90, 90}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}},    // Z first, then Y
        {{90, 90, 0}, {0, -1, 0}, {0, 0, -1}, {1, 0, 0}},  // X first, then Y
        {{0, -90, 0}, {-1, 0, 0}, {0, 0, 1}, {0, 1, 0}},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(glm::to_string(c.euler));
        // The combined rows fix the order of the turns. For {0, 90, 90}, roll first takes +X to
        // +Y, and yaw about Y leaves it there, giving right (0, 1, 0). In the opposite order yaw
        // would take +X to -Z, and roll would leave it at (0, 0, -1).
        glm::quat q = Transform::FromEuler(c.euler);
        EXPECT_TRUE(Near(q * glm::vec3(0, 0, 1), c.forward));
        EXPECT_TRUE(Near(q * glm::vec3(1, 0, 0), c.right));
        EXPECT_TRUE(Near(q * glm::vec3(0, 1, 0), c.up));
    }
}

TEST(TransformMathTest, EulerAnglesComeBackInZeroTo360) {
    struct Case {
        // Angles that differ by full turns read the same: -90 comes back as 270 and 450 as 90.
        // With pitch at 90 only the difference of yaw and roll can be recovered, so yaw 30 and
        // roll 20 read as yaw 10 and roll 0.
        glm::vec3 given, read;
    } cases[] = {
        {{10, 20, 30}, {10, 20, 30}},
        {{0, -90, 0}, {0, 270, 0}},
        {{-30, 0, 0}, {330, 0, 0}},
        {{0, 450, 0}, {0, 90, 0}},
        {{45, 200, 300}, {45, 200, 300}},
        {{90, 30, 0}, {90, 30, 0}},  // straight down: yaw and roll share one axis, roll reads 0
        {{90, 30, 20}, {90, 10, 0}},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(glm::to_string(c.given));
        EXPECT_TRUE(Near(Transform::ToEuler(Transform::FromEuler(c.given)), c.read, 1e-3f));
    }
}

using TransformTest = SceneTest;

TEST_F(TransformTest, ChildWorldPoseComposesTheParents) {
    GameObject& parent = world().CreateGameObject("Parent");
    GameObject& child = world().CreateGameObject("Child");
    // With false the child keeps its local values; they are all set below, after the parent's have
    // changed as well.
    child.transform().SetParent(&parent.transform(), false);
    parent.transform().SetLocalPosition({1, 2, 3});
    parent.transform().SetLocalEulerAngles({0, 90, 0});
    parent.transform().SetLocalScale({2, 2, 2});
    child.transform().SetLocalPosition({0, 0, 1});
    child.transform().SetLocalEulerAngles({0, 90, 0});

    Transform& t = child.transform();
    // Local (0, 0, 1) is scaled to (0, 0, 2), turned by the parent's yaw to (2, 0, 0), then moved
    // by (1, 2, 3).
    EXPECT_TRUE(Near(t.position(), {3, 2, 3}));
    EXPECT_TRUE(Near(t.eulerAngles(), {0, 180, 0}, 1e-3f));
    EXPECT_TRUE(Near(t.forward(), {0, 0, -1}));
    EXPECT_TRUE(Near(t.lossyScale(), {2, 2, 2}));
    EXPECT_TRUE(Near(parent.transform().InverseTransformPoint(t.position()), {0, 0, 1}));
    // The child's own yaw takes the point to (1, 0, 0), and its position makes that (1, 0, 1). The
    // parent scales this to (2, 0, 2), turns it to (2, 0, -2) and moves it to (3, 2, 1).
    EXPECT_TRUE(Near(t.TransformPoint({0, 0, 1}), {3, 2, 1}));

    t.SetPosition({0, 0, 0});
    EXPECT_TRUE(Near(t.position(), {0, 0, 0}));
    // The parent's pose undone in reverse: subtracting its position gives (-1, -2, -3), turning
    // back gives (3, -2, -1), and halving gives this.
    EXPECT_TRUE(Near(t.localPosition(), {1.5f, -1, -0.5f}));
    t.Translate({1, 0, 0});
    // The step is taken along the world axes and unscaled. Along the child's own axes, turned by
    // 180 degrees, x would have become -1.
    EXPECT_TRUE(Near(t.position(), {1, 0, 0}));
}

TEST_F(TransformTest, ReparentingKeepsTheWorldPoseUnlessAskedNotTo) {
    GameObject& a = world().CreateGameObject("A");
    GameObject& b = world().CreateGameObject("B");
    GameObject& item = world().CreateGameObject("Item");
    a.transform().SetLocalPosition({5, 0, 0});
    a.transform().SetLocalEulerAngles({0, 90, 0});
    b.transform().SetLocalPosition({0, 3, 0});
    b.transform().SetLocalScale({2, 2, 2});
    item.transform().SetLocalPosition({1, 1, 1});
    item.transform().SetLocalEulerAngles({0, 45, 0});

    // Without the second argument the world pose is kept, so the local values are recomputed for
    // the new parent.
    item.transform().SetParent(&a.transform());
    EXPECT_TRUE(Near(item.transform().position(), {1, 1, 1}));
    EXPECT_TRUE(Near(item.transform().eulerAngles(), {0, 45, 0}, 1e-3f));
    item.transform().SetParent(&b.transform());
    EXPECT_TRUE(Near(item.transform().position(), {1, 1, 1}));
    EXPECT_TRUE(Near(item.transform().lossyScale(), {1, 1, 1}));
    // B doubles everything below it, so a local scale of one half keeps the world scale at 1.
    EXPECT_TRUE(Near(item.transform().localScale(), {0.5f, 0.5f, 0.5f}));
    item.transform().SetParent(nullptr);
    EXPECT_TRUE(Near(item.transform().localPosition(), {1, 1, 1}));
    // An object that leaves its parent joins the end of the scene's root list.
    EXPECT_EQ(world().activeScene()->roots().back(), &item);

    item.transform().SetParent(&b.transform(), false);
    // (1, 1, 1) doubled by B's scale, then raised by 3.
    EXPECT_TRUE(Near(item.transform().position(), {2, 5, 2}));  // local pose kept, seen through B

    // Cycles are refused.
    b.transform().SetParent(&item.transform());
    // A refused call changes nothing and doesn't throw: B stays a root, and Item stays under it.
    EXPECT_EQ(b.transform().parent(), nullptr);
    item.transform().SetParent(&item.transform());
    EXPECT_EQ(item.transform().parent(), &b.transform());
}

// World poses are cached; after any change here or above, every transform must read what its
// chain of local poses gives.
struct RecomputedPose {
    glm::mat4 matrix{1};
    glm::quat rotation{1, 0, 0, 0};
    glm::vec3 scale{1};
};
RecomputedPose Recompute(const Transform& t) {
    // Reads from right to left: scale first, then rotate, then move.
    const glm::mat4 local = glm::translate(glm::mat4(1), t.localPosition()) * glm::mat4_cast(t.localRotation()) *
                            glm::scale(glm::mat4(1), t.localScale());
    if (!t.parent()) return {local, t.localRotation(), t.localScale()};
    const RecomputedPose above = Recompute(*t.parent());
    // Scale is multiplied axis by axis, separately from the matrix. Uneven scales under rotated
    // parents shear the matrix, and lossyScale is expected to give this plain product, not one
    // taken from the matrix.
    return {above.matrix * local, above.rotation * t.localRotation(), above.scale * t.localScale()};
}

::testing::AssertionResult MatchesItsChain(const Transform& t) {
    // A quaternion and its negative are the same rotation, so the absolute value of the dot
    // product must be near 1. Mapping the point (1, 2, 3) tests the whole matrix, including shear
    // that position, rotation and scale don't show.
    const RecomputedPose expected = Recompute(t);
    const glm::vec3 position(expected.matrix[3]);
    if (!Near(t.position(), position, 1e-4f) || !Near(t.lossyScale(), expected.scale, 1e-5f) ||
        std::abs(std::abs(glm::dot(t.rotation(), expected.rotation)) - 1) > 1e-5f ||
        !Near(t.TransformPoint({1, 2, 3}), glm::vec3(expected.matrix * glm::vec4(1, 2, 3, 1)), 1e-4f))
        return ::testing::AssertionFailure()
               << t.gameObject().name() << " reads " << glm::to_string(t.position()) << " "
               << glm::to_string(t.rotation()) << " " << glm::to_string(t.lossyScale()) << ", its chain gives "
               << glm::to_string(position) << " " << glm::to_string(expected.rotation) << " "
               << glm::to_string(expected.scale);
    return ::testing::AssertionSuccess();
}

TEST_F(TransformTest, CachedWorldPosesFollowEveryChangeInTheirChain) {
    // A chain of eight under Root, and a second root to move things to.
    std::vector<Transform*> chain;
    GameObject& root = world().CreateGameObject("Root");
    chain.push_back(&root.transform());
    for (int i = 1; i < 8; ++i) {
        GameObject& link = world().CreateGameObject("Link" + std::to_string(i));
        link.transform().SetParent(chain.back(), false);
        // Each link gets its own offset and pitch, so a pose computed through the wrong ancestor
        // doesn't match by chance. Link 3, for example, stands at x 1.5 with a pitch of 15.
        link.transform().SetLocalPosition({0.5f * static_cast<float>(i), 1, -0.25f});
        link.transform().SetLocalEulerAngles({5.f * static_cast<float>(i), 20, 0});
        chain.push_back(&link.transform());
    }
    Transform& other = world().CreateGameObject("Other").transform();
    other.SetLocalPosition({-3, 0, 2});
    other.SetLocalEulerAngles({0, -60, 10});
    Transform &top = *chain[0], &middle = *chain[3], &deep = *chain[7];

    // The changes build on each other, so their order matters: moving the other root tests the
    // chain only because the middle was put under it one step earlier.
    struct Case {
        const char* change;
        std::function<void()> apply;
    } cases[] = {
        {"move the root",
         [&] {
             top.SetLocalPosition({4, -1, 2});
         }},
        {"rotate the root",
         [&] {
             top.SetRotation(Transform::FromEuler({10, 70, -5}));
         }},
        {"scale the middle",
         [&] {
             middle.SetLocalScale({2, 0.5f, 1.5f});
         }},
        {"rotate the middle by euler angles",
         [&] {
             middle.SetLocalEulerAngles({0, 0, 30});
         }},
        {"place the deepest in the world",
         [&] {
             deep.SetPosition({1, 2, 3});
         }},
        {"turn the deepest toward a point",
         [&] {
             deep.LookAt({-4, 0, 9});
         }},
        {"move the middle under another root, keeping its world pose", [&] { middle.SetParent(&other); }},
        {"move the other root",
         [&] {
             other.Translate({0, 5, 0});
         }},
        {"move the middle back, keeping its local pose", [&] { middle.SetParent(chain[2], false); }},
        {"scale the root unevenly",
         [&] {
             top.SetLocalScale({1, 3, 0.5f});
         }},
        {"take the middle out to the scene's top", [&] { middle.SetParent(nullptr); }},
        {"put the middle back under the root's child", [&] { middle.SetParent(chain[1]); }},
    };
    // Besides checking the start, this reads each pose once and so fills the caches. Without those
    // reads the first change would have no old value to expose.
    for (Transform* t : chain) ASSERT_TRUE(MatchesItsChain(*t));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        c.apply();
        // The list holds the same eight transforms wherever they currently hang, so links above
        // and below the middle are checked even while it is under another root.
        for (Transform* t : chain) EXPECT_TRUE(MatchesItsChain(*t));
        EXPECT_TRUE(MatchesItsChain(other));
    }
}

TEST_F(TransformTest, DestroyedObjectsAreNeverLinkedIntoTheHierarchy) {
    GameObject& live = world().CreateGameObject("Live");
    GameObject& doomed = world().CreateGameObject("Doomed");
    auto keep = doomed.shared_from_this();  // its memory outlives the destroy for a moment
    world().DestroyImmediate(doomed);

    // Tried both ways, with the destroyed object as the parent and as the child; each call must
    // leave the live object untouched.
    live.transform().SetParent(&doomed.transform());
    doomed.transform().SetParent(&live.transform());
    EXPECT_EQ(live.transform().parent(), nullptr);
    EXPECT_EQ(live.transform().childCount(), 0);
    EXPECT_EQ(RootNames(mainScene), std::vector<std::string>{"Live"});
    keep.reset();
    // Read after the test has let go of the destroyed object, so the result must not depend on a
    // link to it.
    EXPECT_TRUE(Near(live.transform().position(), {0, 0, 0}));
}

TEST_F(TransformTest, SiblingOrderOfChildrenAndRoots) {
    GameObject& parent = world().CreateGameObject("Parent");
    std::vector<GameObject*> kids;
    for (const char* name : {"A", "B", "C"}) {
        kids.push_back(&world().CreateGameObject(name));
        kids.back()->transform().SetParent(&parent.transform());
    }
    auto order = [&] {
        std::string out;
        for (Transform* t : parent.transform().children()) out += t->gameObject().name();
        return out;
    };
    EXPECT_EQ(order(), "ABC");
    EXPECT_EQ(kids[2]->transform().GetSiblingIndex(), 2);
    // Moving to the front shifts the others back without changing their order.
    kids[2]->transform().SetSiblingIndex(0);
    EXPECT_EQ(order(), "CAB");
    kids[2]->transform().SetSiblingIndex(99);  // clamped to the end
    EXPECT_EQ(order(), "ABC");
    EXPECT_EQ(parent.transform().Find("B"), &kids[1]->transform());
    EXPECT_EQ(parent.transform().GetChild(1), &kids[1]->transform());

    GameObject& other = world().CreateGameObject("Other");
    // Roots are numbered the same way. A, B and C left the root list when they were parented, so
    // Other comes directly after Parent.
    EXPECT_EQ(parent.transform().GetSiblingIndex(), 0);
    EXPECT_EQ(other.transform().GetSiblingIndex(), 1);
    other.transform().SetSiblingIndex(0);
    EXPECT_EQ(other.transform().GetSiblingIndex(), 0);
    EXPECT_EQ(world().activeScene()->roots().front(), &other);
}

TEST_F(TransformTest, FindWalksPathsAndLookAtFacesTheTarget) {
    GameObject& car = world().CreateGameObject("Car");
    GameObject& model = world().CreateGameObject("Model");
    GameObject& body = world().CreateGameObject("Body");
    model.transform().SetParent(&car.transform());
    body.transform().SetParent(&model.transform());
    EXPECT_EQ(car.transform().Find("Model/Body"), &body.transform());
    EXPECT_EQ(car.transform().Find(""), &car.transform());
    // A single name is matched against direct children only; Body lies one level deeper and needs
    // its full path.
    EXPECT_EQ(car.transform().Find("Body"), nullptr);
    EXPECT_EQ(car.transform().Find("Model/Nope"), nullptr);
    // Body is a grandchild, so the relation holds over more than one level.
    EXPECT_TRUE(body.transform().IsChildOf(car.transform()));

    car.transform().SetLocalPosition({1, 0, 1});
    // The target is a world point, not a direction: (4, 0, 1) seen from (1, 0, 1) lies along +X.
    car.transform().LookAt({4, 0, 1});
    EXPECT_TRUE(Near(car.transform().forward(), {1, 0, 0}));
    EXPECT_TRUE(Near(car.transform().up(), {0, 1, 0}));
    car.transform().LookAt({1, 0, -5});
    EXPECT_TRUE(Near(car.transform().forward(), {0, 0, -1}));
}

}  // namespace
}  // namespace gb::engine::scene::testing
