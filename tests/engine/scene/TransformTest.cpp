#include <gtest/gtest.h>

#include <glm/gtc/epsilon.hpp>
#include <glm/gtx/string_cast.hpp>

#include "engine/scene/SceneFixture.h"

namespace gb::engine::scene::testing {
namespace {

::testing::AssertionResult Near(const glm::vec3& actual, const glm::vec3& expected, float eps = 1e-4f) {
    if (glm::all(glm::epsilonEqual(actual, expected, eps))) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << glm::to_string(actual) << " is not " << glm::to_string(expected);
}

TEST(TransformMathTest, EulerAnglesTurnTheAxesAsDocumented) {
    struct Case {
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
        glm::quat q = Transform::FromEuler(c.euler);
        EXPECT_TRUE(Near(q * glm::vec3(0, 0, 1), c.forward));
        EXPECT_TRUE(Near(q * glm::vec3(1, 0, 0), c.right));
        EXPECT_TRUE(Near(q * glm::vec3(0, 1, 0), c.up));
    }
}

TEST(TransformMathTest, EulerAnglesComeBackInZeroTo360) {
    struct Case {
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
    child.transform().SetParent(&parent.transform(), false);
    parent.transform().SetLocalPosition({1, 2, 3});
    parent.transform().SetLocalEulerAngles({0, 90, 0});
    parent.transform().SetLocalScale({2, 2, 2});
    child.transform().SetLocalPosition({0, 0, 1});
    child.transform().SetLocalEulerAngles({0, 90, 0});

    Transform& t = child.transform();
    EXPECT_TRUE(Near(t.position(), {3, 2, 3}));
    EXPECT_TRUE(Near(t.eulerAngles(), {0, 180, 0}, 1e-3f));
    EXPECT_TRUE(Near(t.forward(), {0, 0, -1}));
    EXPECT_TRUE(Near(t.lossyScale(), {2, 2, 2}));
    EXPECT_TRUE(Near(parent.transform().InverseTransformPoint(t.position()), {0, 0, 1}));
    EXPECT_TRUE(Near(t.TransformPoint({0, 0, 1}), {3, 2, 1}));

    t.SetPosition({0, 0, 0});
    EXPECT_TRUE(Near(t.position(), {0, 0, 0}));
    EXPECT_TRUE(Near(t.localPosition(), {1.5f, -1, -0.5f}));
    t.Translate({1, 0, 0});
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

    item.transform().SetParent(&a.transform());
    EXPECT_TRUE(Near(item.transform().position(), {1, 1, 1}));
    EXPECT_TRUE(Near(item.transform().eulerAngles(), {0, 45, 0}, 1e-3f));
    item.transform().SetParent(&b.transform());
    EXPECT_TRUE(Near(item.transform().position(), {1, 1, 1}));
    EXPECT_TRUE(Near(item.transform().lossyScale(), {1, 1, 1}));
    EXPECT_TRUE(Near(item.transform().localScale(), {0.5f, 0.5f, 0.5f}));
    item.transform().SetParent(nullptr);
    EXPECT_TRUE(Near(item.transform().localPosition(), {1, 1, 1}));
    EXPECT_EQ(world().activeScene()->roots().back(), &item);

    item.transform().SetParent(&b.transform(), false);
    EXPECT_TRUE(Near(item.transform().position(), {2, 5, 2}));  // local pose kept, seen through B

    // Cycles are refused.
    b.transform().SetParent(&item.transform());
    EXPECT_EQ(b.transform().parent(), nullptr);
    item.transform().SetParent(&item.transform());
    EXPECT_EQ(item.transform().parent(), &b.transform());
}

TEST_F(TransformTest, DestroyedObjectsAreNeverLinkedIntoTheHierarchy) {
    GameObject& live = world().CreateGameObject("Live");
    GameObject& doomed = world().CreateGameObject("Doomed");
    auto keep = doomed.shared_from_this();  // its memory outlives the destroy for a moment
    world().DestroyImmediate(doomed);

    live.transform().SetParent(&doomed.transform());
    doomed.transform().SetParent(&live.transform());
    EXPECT_EQ(live.transform().parent(), nullptr);
    EXPECT_EQ(live.transform().childCount(), 0);
    EXPECT_EQ(RootNames(mainScene), std::vector<std::string>{"Live"});
    keep.reset();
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
    kids[2]->transform().SetSiblingIndex(0);
    EXPECT_EQ(order(), "CAB");
    kids[2]->transform().SetSiblingIndex(99);  // clamped to the end
    EXPECT_EQ(order(), "ABC");
    EXPECT_EQ(parent.transform().Find("B"), &kids[1]->transform());
    EXPECT_EQ(parent.transform().GetChild(1), &kids[1]->transform());

    GameObject& other = world().CreateGameObject("Other");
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
    EXPECT_EQ(car.transform().Find("Body"), nullptr);
    EXPECT_EQ(car.transform().Find("Model/Nope"), nullptr);
    EXPECT_TRUE(body.transform().IsChildOf(car.transform()));

    car.transform().SetLocalPosition({1, 0, 1});
    car.transform().LookAt({4, 0, 1});
    EXPECT_TRUE(Near(car.transform().forward(), {1, 0, 0}));
    EXPECT_TRUE(Near(car.transform().up(), {0, 1, 0}));
    car.transform().LookAt({1, 0, -5});
    EXPECT_TRUE(Near(car.transform().forward(), {0, 0, -1}));
}

}  // namespace
}  // namespace gb::engine::scene::testing
