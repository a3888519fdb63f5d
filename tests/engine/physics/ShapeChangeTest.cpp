// Parts that move on their body, and colliders of their own that change scale, are updated in
// place: nothing is built anew or allocated, and they collide where and as large as they now are.
#include <functional>
#include <string>
#include <vector>

#include "PhysicsFixture.h"
#include "support/AllocationCounter.h"

namespace gb::engine::physics::testing {
namespace {

class ShapeChangeTest : public PhysicsTest {
protected:
    // Runs `steps` physics steps with `change(step)` before each; expects none of them to
    // build a body or shape or to allocate.
    void StepWithoutBuilding(int steps, const std::function<void(int)>& change) {
        Seconds(0.2f);  // pairs, manifolds and contacts settle first
        const PhysicsWorld::BuildCounts before = physics().builds();
        long allocations = 0;
        for (int i = 0; i < steps; ++i) {
            change(i);
            test::AllocationCounter counter;
            physics().Step(core::Clock::kFixedDeltaTime);
            allocations += counter.count();
        }
        EXPECT_EQ(physics().builds().bodies, before.bodies);
        EXPECT_EQ(physics().builds().colliders, before.colliders);
        EXPECT_EQ(physics().builds().shapes, before.shapes);
        EXPECT_EQ(allocations, 0);
    }
};

// Kinematic bodies with a box on a child object that slides out by 3 along x: one with a box
// of its own as well (a compound shape), one with the child's box alone. A ball dropped over
// each child's new place lands on it.
TEST_F(ShapeChangeTest, AChildColliderMovingOnItsBodyIsMovedInPlaceAndCollidesWhereItIs) {
    struct Case {
        const char* name;
        float z;
        bool rootBox;
    };
    const Case cases[] = {{"Compound", 0, true}, {"Single", 10, false}};
    std::vector<scene::Transform*> arms;
    std::vector<Rigidbody*> balls;
    for (const Case& c : cases) {
        scene::GameObject& car = Object(c.name, {0, 1, c.z});
        car.AddComponent<Rigidbody>().SetKinematic(true);
        if (c.rootBox) car.AddComponent<BoxCollider>().SetSize({1, 1, 1});
        scene::GameObject& arm = Object(std::string(c.name) + "Arm", {0, 1, c.z});
        arm.transform().SetParent(&car.transform(), true);
        arm.AddComponent<BoxCollider>().SetSize({1, 0.2f, 1});
        arms.push_back(&arm.transform());
        balls.push_back(&Ball(std::string(c.name) + "Ball", {3, 2.5f, c.z}, 0.25f));
        balls.back()->SetUseGravity(false);
    }
    StepWithoutBuilding(30, [&](int i) {
        for (scene::Transform* arm : arms) arm->SetLocalPosition({3.f * (i + 1) / 30, 0, 0});
    });
    for (Rigidbody* ball : balls) ball->SetUseGravity(true);
    Seconds(1.5f);
    for (std::size_t i = 0; i < balls.size(); ++i) {
        SCOPED_TRACE(cases[i].name);
        // Resting on the arm's top (y = 1.1), not fallen past it to the ground.
        EXPECT_NEAR(balls[i]->transform().position().y, 1.35f, 0.05f);
        EXPECT_NEAR(balls[i]->transform().position().x, 3, 0.05f);
    }
}

TEST_F(ShapeChangeTest, AStaticBoxGrownInPlaceCatchesWhatFallsOnItsNewArea) {
    scene::GameObject& floor = Object("Floor", {0, -0.5f, 0});
    floor.AddComponent<BoxCollider>().SetSize({1, 1, 1});
    Rigidbody& ball = Ball("Ball", {3, 1, 0}, 0.25f);
    ball.SetUseGravity(false);
    StepWithoutBuilding(10, [&](int i) { floor.transform().SetLocalScale({1 + i, 1, 1 + i}); });
    ball.SetUseGravity(true);
    Seconds(1.5f);
    EXPECT_NEAR(ball.transform().position().y, 0.25f, 0.05f);
}

// A box resting on the ground shrinks to a quarter of its height: it must sink onto the ground
// at its new size, not hover on the contacts of its old one.
TEST_F(ShapeChangeTest, AShrinkingBodySettlesAtItsNewSize) {
    Ground();
    scene::GameObject& crate = Object("Crate", {0, 0.5f, 0});
    crate.AddComponent<Rigidbody>();
    crate.AddComponent<BoxCollider>().SetSize({1, 1, 1});
    Seconds(0.2f);
    for (int i = 1; i <= 30; ++i) {
        crate.transform().SetLocalScale(glm::vec3(1 - 0.75f * i / 30));
        physics().Step(core::Clock::kFixedDeltaTime);
    }
    Seconds(1);
    EXPECT_NEAR(crate.transform().position().y, 0.125f, 0.02f);
}

}  // namespace
}  // namespace gb::engine::physics::testing
