/*
 * Runs small physics scenes and checks which trigger and collision callbacks reach the objects in
 * them, how often, and with what contact data. A test places objects, attaches a ContactLog or a
 * subclass to the ones it listens to, lets virtual time run, and then compares what was recorded
 * with a list of strings such as "TriggerEnter Ball". Changes() is used for the enters and exits
 * alone, Count() for the repeated stay entries. The later tests remove, hide or disable objects
 * and receivers while a contact is open, some of them from inside a callback, so there the order
 * of the steps and the lifetime of each log matter.
 */
#include <algorithm>
#include <optional>

#include "engine/physics/PhysicsFixture.h"
#include "engine/scene/Ref.h"

namespace gb::engine::physics::testing {
namespace {

using Strings = std::vector<std::string>;

// The zone reaches 1 to each side of the origin and a glider has radius 0.25, so the two overlap
// while the ball's x lies between -1.25 and 1.25. The timings in the tests follow from that range.
class CallbacksTest : public PhysicsTest {
protected:
    // A static trigger box around the origin, 2 across.
    ContactLog& Zone() {
        scene::GameObject& zone = Object("Zone", {0, 0, 0}, "Trigger");
        auto& box = zone.AddComponent<BoxCollider>();
        box.SetSize({2, 2, 2});
        box.SetTrigger(true);
        // The caller gets the log and reaches the zone through its gameObject(). The reference is
        // good only while that object exists.
        return zone.AddComponent<ContactLog>();
    }
    // A ball without gravity gliding along X through the origin.
    Rigidbody& Glider(const std::string& name, float x, float speed) {
        Rigidbody& rb = Ball(name, {x, 0, 0}, 0.25f, "Car");
        rb.SetUseGravity(false);
        // With no gravity and nothing solid in the way, x after t seconds is the start plus speed
        // times t: from -3 at speed 4 the ball is at 0 after 0.75 seconds.
        rb.SetVelocity({speed, 0, 0});
        return rb;
    }
};

TEST_F(CallbacksTest, ATriggerReportsEnterStayAndExitToBothObjects) {
    ContactLog& zone = Zone();
    Rigidbody& ball = Glider("Ball", -3, 4);
    auto& ballLog = ball.gameObject().AddComponent<ContactLog>();
    // The ball goes from -3 to 5. It enters after 1.75 / 4 = 0.44 seconds and is out after 4.25 /
    // 4 = 1.06, so both events fall well within the run.
    Seconds(2);
    EXPECT_EQ(zone.Changes(), (Strings{"TriggerEnter Ball", "TriggerExit Ball"}));
    EXPECT_EQ(ballLog.Changes(), (Strings{"TriggerEnter Zone", "TriggerExit Zone"}));
    // 2.5 units inside at 4 per second: about 31 steps, the first of them the enter.
    EXPECT_NEAR(zone.Count("TriggerStay Ball"), 30, 2);
    EXPECT_EQ(zone.Count("TriggerStay Ball"), ballLog.Count("TriggerStay Zone"));
    EXPECT_NEAR(ball.velocity().x, 4, 1e-4f);  // triggers push nothing
}

TEST_F(CallbacksTest, ALargeTriggerSphereMeetsExactlyTheBoxesItOverlaps) {
    // A bot's sensor: a sphere of 9 on a kinematic body, with car-sized boxes around it.
    scene::GameObject& sensor = Object("Sensor", {0, 0, 0}, "Trigger");
    sensor.AddComponent<Rigidbody>().SetKinematic(true);
    auto& sphere = sensor.AddComponent<SphereCollider>();
    sphere.SetRadius(9);
    sphere.SetTrigger(true);
    auto& log = sensor.AddComponent<ContactLog>();
    struct Case {
        const char* name;
        glm::vec3 at;  // the centre of a 1.6 by 1 by 2.5 box
        bool overlaps;
    };
    // Half a box is 0.8 by 0.5 by 1.25. The near face of FaceJustInside is at 9.7 - 0.8 = 8.9,
    // that of FaceJustOutside at 9.1. The nearest edge of CornerInside is at (6.2, 5.75), 8.46
    // from the centre; that of CornerOutside at (6.8, 6.35) is 9.30 away, although it lies within
    // the sphere's bounding box. A test of bounding boxes alone would wrongly report that last
    // one.
    const Case cases[] = {
        {"Swallowed", {3, 0, 1}, true},
        {"AroundTheCentre", {0.2f, 0, 0.3f}, true},
        {"AcrossTheRim", {9.5f, 0, 0}, true},
        {"FaceJustInside", {9.7f, 0, 0}, true},
        {"FaceJustOutside", {9.9f, 0, 0}, false},
        {"CornerInside", {7, 0, 7}, true},
        {"CornerOutside", {7.6f, 0, 7.6f}, false},
    };
    Strings entered, exited;
    for (const Case& c : cases) {
        scene::GameObject& car = Object(c.name, c.at, "Car");
        car.AddComponent<Rigidbody>().SetUseGravity(false);
        car.AddComponent<BoxCollider>().SetSize({1.6f, 1, 2.5f});
        if (c.overlaps) entered.push_back(std::string("TriggerEnter ") + c.name);
        if (c.overlaps) exited.push_back(std::string("TriggerExit ") + c.name);
    }
    Seconds(0.1f);
    Strings changes = log.Changes();
    // The order in which several pairs are reported within a step is not part of the expectation,
    // so both lists are sorted before they are compared.
    std::sort(changes.begin(), changes.end());
    std::sort(entered.begin(), entered.end());
    EXPECT_EQ(changes, entered);
    // Without this the enters would still be in the list and the comparison with the exits alone
    // would fail.
    log.entries.clear();
    // At height 30 the sphere's lowest point is at 21, far above the boxes, which have no gravity
    // and stay near y = 0. Every open contact must therefore end at once.
    sensor.transform().SetPosition({0, 30, 0});
    Seconds(0.1f);
    changes = log.Changes();
    std::sort(changes.begin(), changes.end());
    std::sort(exited.begin(), exited.end());
    EXPECT_EQ(changes, exited);
}

TEST_F(CallbacksTest, ABoxAroundATriggerSpheresCentreThatJumpsOutAndBackLeavesAndReturns) {
    scene::GameObject& volume = Object("Volume", {0, 0, 0}, "Trigger");
    auto& sphere = volume.AddComponent<SphereCollider>();
    sphere.SetRadius(2);
    sphere.SetTrigger(true);
    auto& log = volume.AddComponent<ContactLog>();
    // The sphere's centre inside the box, which a post it overlaps pushes along +X; then a
    // jump out along that way, and back.
    scene::GameObject& box = Object("Box", {0, 0, 0}, "Car");
    box.AddComponent<Rigidbody>().SetUseGravity(false);
    box.AddComponent<BoxCollider>();
    Object("Post", {-0.2f, 0, 0}).AddComponent<BoxCollider>();
    // Three frames at 60 a second are 0.05 seconds, enough for at least one physics step before
    // the next jump.
    host.Step(3);
    box.transform().SetPosition({10, 0, 0});
    host.Step(3);
    EXPECT_EQ(log.Changes(), (Strings{"TriggerEnter Box", "TriggerExit Box"}));
    box.transform().SetPosition({0, 0, 0});
    host.Step(3);
    // The log is not cleared between jumps, so the list grows. The second enter shows that the
    // exit really closed the pair: a pair still held as touching would give no new enter.
    EXPECT_EQ(log.Changes(), (Strings{"TriggerEnter Box", "TriggerExit Box", "TriggerEnter Box"}));
}

// Moves its object by the transform on each physics step and leaves the body's velocity alone, so
// contacts have to be found from the new position. Steps of 0.1 are short against the 1.4 units
// over which bullet and target overlap (0.7 to each side), so the bullet cannot skip past.
class KinematicFlight : public scene::Behaviour {
public:
    void FixedUpdate() override { transform().Translate({0.1f, 0, 0}); }
};

TEST_F(CallbacksTest, AKinematicTriggerMovedByItsTransformMeetsABody) {
    Rigidbody& target = Ball("Target", {0, 0, 0}, 0.5f, "Car");
    target.SetUseGravity(false);
    auto& targetLog = target.gameObject().AddComponent<ContactLog>();
    scene::GameObject& bullet = Object("Bullet", {-3, 0, 0}, "Bullet");
    bullet.AddComponent<Rigidbody>().SetKinematic(true);
    auto& sphere = bullet.AddComponent<SphereCollider>();
    sphere.SetRadius(0.2f);
    sphere.SetTrigger(true);
    bullet.AddComponent<KinematicFlight>();
    Seconds(1.5f);
    EXPECT_EQ(targetLog.Changes(), (Strings{"TriggerEnter Bullet", "TriggerExit Bullet"}));
    // Compared exactly, without a tolerance: even the smallest push from the trigger would fail
    // here.
    EXPECT_EQ(target.position(), glm::vec3(0));
}

TEST_F(CallbacksTest, AContactReportsEnterStayAndExitWithItsPointsToBothObjects) {
    scene::GameObject& ground = Ground("Ground");
    auto& groundLog = ground.AddComponent<ContactLog>();
    Rigidbody& ball = Ball("Ball", {0, 2, 0}, 0.5f, "Car");
    auto& ballLog = ball.gameObject().AddComponent<ContactLog>();
    // The ball's centre has to fall 1.5 before it touches, about 0.55 seconds at earthly gravity.
    // The rest of the second leaves some twenty steps of contact for the stay count below.
    Seconds(1);
    EXPECT_EQ(ballLog.Changes(), (Strings{"CollisionEnter Ground"}));
    EXPECT_EQ(groundLog.Changes(), (Strings{"CollisionEnter Ball"}));
    EXPECT_GT(ballLog.Count("CollisionStay Ground"), 10);
    // An assertion that ends the test, because front() on an empty list is undefined.
    ASSERT_FALSE(ballLog.lastContacts.empty());
    const ContactPoint& onBall = ballLog.lastContacts.front();
    EXPECT_NEAR(glm::distance(onBall.normal, glm::vec3(0, 1, 0)), 0, 1e-3f);  // the ground pushes the ball up
    EXPECT_NEAR(onBall.point.y, 0, 0.02f);
    // Each side gets the contact from its own point of view: the normal points towards the
    // receiver, so the ground sees the ball's normal reversed. The impulses below mirror each
    // other in the same way.
    EXPECT_NEAR(groundLog.lastContacts.front().normal.y, -1, 1e-3f);
    EXPECT_GT(ballLog.lastImpulse.y, 0);  // holding it up against gravity
    EXPECT_NEAR(groundLog.lastImpulse.y, -ballLog.lastImpulse.y, 1e-5f);
    // The rigidbody reported is the other side's. The ground has none, so the ball is given null.
    EXPECT_EQ(groundLog.lastRigidbody, &ball);
    EXPECT_EQ(ballLog.lastRigidbody, nullptr);

    // Gravity goes off first so that the ball keeps its upward speed: 3 per second for 0.5 seconds
    // lifts it 1.5 clear of the ground.
    ball.SetUseGravity(false);
    ball.SetVelocity({0, 3, 0});
    Seconds(0.5f);
    EXPECT_EQ(ballLog.Changes(), (Strings{"CollisionEnter Ground", "CollisionExit Ground"}));
    EXPECT_EQ(groundLog.Changes(), (Strings{"CollisionEnter Ball", "CollisionExit Ball"}));
}

TEST_F(CallbacksTest, TheFirstContactCarriesTheSpeedOfTheImpact) {
    Ground("Ground");
    Rigidbody& ball = Ball("Ball", {0, 0.6f, 0}, 0.5f, "Car");
    // Gravity would add to the speed on the way down. Without it the ball crosses the gap of 0.1
    // at exactly 5 per second.
    ball.SetUseGravity(false);
    ball.SetVelocity({0, -5, 0});
    // Overrides the enter hook without calling the base, so the enter is kept as a velocity and
    // not as a log entry. The value expected is the speed before the impact stopped the ball, with
    // the sign of the ball's own motion.
    struct FirstImpact : ContactLog {
        void OnCollisionEnter(const Collision& c) override { speed = c.relativeVelocity; }
        glm::vec3 speed{0};
    };
    auto& impact = ball.gameObject().AddComponent<FirstImpact>();
    Seconds(0.2f);
    EXPECT_NEAR(impact.speed.y, -5, 1e-3f);
}

TEST_F(CallbacksTest, CollidersOnChildObjectsReportToTheirOwnAndTheBodysObject) {
    ContactLog& zone = Zone();
    scene::GameObject& car = Object("Car", {-3, 0, 0}, "Car");
    auto& rb = car.AddComponent<Rigidbody>();
    rb.SetUseGravity(false);
    auto& carLog = car.AddComponent<ContactLog>();
    scene::GameObject& bumper = world().CreateGameObject("Bumper");
    bumper.SetLayer(Layers::NameToLayer("Car"));
    bumper.transform().SetParent(&car.transform(), false);
    bumper.AddComponent<SphereCollider>().SetRadius(0.3f);
    auto& bumperLog = bumper.AddComponent<ContactLog>();
    rb.SetVelocity({4, 0, 0});
    Seconds(2);
    // The zone is told the name of the object that carries the collider, not of the one that
    // carries the body, and hears each event once although two objects on the other side receive
    // it.
    EXPECT_EQ(zone.Changes(), (Strings{"TriggerEnter Bumper", "TriggerExit Bumper"}));
    EXPECT_EQ(bumperLog.Changes(), (Strings{"TriggerEnter Zone", "TriggerExit Zone"}));
    // The car has no collider itself. It hears the child's contacts because its body owns that
    // collider.
    EXPECT_EQ(carLog.Changes(), bumperLog.Changes());
}

TEST_F(CallbacksTest, LeavingTheWorldMidContactEndsItForTheOtherSide) {
    enum class Leave { Destroy, Deactivate, DisableCollider };
    for (Leave leave : {Leave::Destroy, Leave::Deactivate, Leave::DisableCollider}) {
        ContactLog& zone = Zone();
        Rigidbody& ball = Glider("Ball", 0, 0);
        auto& ballLog = ball.gameObject().AddComponent<ContactLog>();
        Seconds(0.2f);
        ASSERT_EQ(zone.Changes(), (Strings{"TriggerEnter Ball"}));
        switch (leave) {
            case Leave::Destroy:
                world().Destroy(ball.gameObject());
                break;
            case Leave::Deactivate:
                ball.gameObject().SetActive(false);
                break;
            case Leave::DisableCollider:
                ball.gameObject().GetComponent<SphereCollider>()->SetEnabled(false);
                break;
        }
        Seconds(0.2f);
        EXPECT_EQ(zone.Changes(), (Strings{"TriggerEnter Ball", "TriggerExit Ball"})) << static_cast<int>(leave);
        // A destroyed or inactive object hears nothing more; one whose collider alone went hears its exit.
        const Strings expected = leave == Leave::DisableCollider ? Strings{"TriggerEnter Zone", "TriggerExit Zone"}
                                                                 : Strings{"TriggerEnter Zone"};
        // After Destroy the ball's log is gone with its object and ballLog must not be read.
        if (leave != Leave::Destroy) {
            EXPECT_EQ(ballLog.Changes(), expected) << static_cast<int>(leave);
        }
        // Each round removes what it built, or the next zone would meet the old ball too. A ball
        // that was destroyed is already gone and is skipped.
        world().DestroyImmediate(zone.gameObject());
        if (leave != Leave::Destroy) world().DestroyImmediate(ball.gameObject());
        host.Step();
    }
}

// Hears only the end of a trigger contact.
class ExitListener : public scene::Behaviour {
public:
    void OnTriggerExit(Collider& other) override { exits.push_back(other.gameObject().name()); }
    std::vector<std::string> exits;
};
// Inherits every contact hook from ContactLog without naming any.
class InheritedLog : public ContactLog {};

TEST_F(CallbacksTest, ReceiversThatComeGoOrPauseMidContactHearWhatFollows) {
    ContactLog& zone = Zone();
    Rigidbody& ball = Glider("Ball", -3, 4);
    scene::GameObject& ballObject = ball.gameObject();
    auto& early = ballObject.AddComponent<ContactLog>();
    auto& going = ballObject.AddComponent<ContactLog>();
    Seconds(0.75f);  // inside the zone
    ASSERT_EQ(zone.Changes(), (Strings{"TriggerEnter Ball"}));
    // Counts all entries, stays included, so the comparison after the run shows that a disabled
    // receiver hears neither the stays nor the exit.
    const auto heardBefore = early.entries.size();

    early.SetEnabled(false);
    world().DestroyImmediate(going);
    // Joins while the contact is open: it gets the stays and the exit but no enter for what began
    // before it came.
    auto& late = ballObject.AddComponent<InheritedLog>();
    auto& exitOnly = zone.gameObject().AddComponent<ExitListener>();
    Seconds(1.5f);

    EXPECT_EQ(early.entries.size(), heardBefore);
    EXPECT_EQ(late.Changes(), (Strings{"TriggerExit Zone"}));
    EXPECT_GT(late.Count("TriggerStay Zone"), 0);
    EXPECT_EQ(exitOnly.exits, (Strings{"Ball"}));
    EXPECT_EQ(zone.Changes(), (Strings{"TriggerEnter Ball", "TriggerExit Ball"}));
}

// Destroys or hides objects from inside its callbacks.
class Wrecker : public ContactLog {
public:
    enum class Action { DestroyOther, DestroySelfNow, HideOther };
    void OnTriggerEnter(Collider& other) override {
        // Logged before the action, since DestroySelfNow removes this component and its log.
        ContactLog::OnTriggerEnter(other);
        auto& world = gameObject().world();
        switch (action) {
            case Action::DestroyOther:
                world.Destroy(other.gameObject());
                break;
            case Action::DestroySelfNow:
                // This component no longer exists after the call, so nothing that follows may
                // touch its members.
                world.DestroyImmediate(gameObject());
                break;
            case Action::HideOther:
                other.gameObject().SetActive(false);
                break;
        }
    }
    Action action = Action::DestroyOther;
};

TEST_F(CallbacksTest, DestroyingAndHidingObjectsInsideCallbacksIsSafe) {
    // An empty optional means that the log went with its object. An empty list means that the log
    // is still there and heard nothing.
    struct Case {
        Wrecker::Action action;
        std::optional<Strings> zone;  // what the zone heard of the ball, when it survives
        std::optional<Strings> ball;  // what the ball heard, when it survives
    };
    // With DestroySelfNow the ball is still told of both the enter and the exit, by the zone's
    // name, although the zone goes during the enter.
    const Case cases[] = {
        {Wrecker::Action::DestroyOther, Strings{"TriggerEnter Ball", "TriggerExit Ball"}, std::nullopt},
        {Wrecker::Action::DestroySelfNow, std::nullopt, Strings{"TriggerEnter Zone", "TriggerExit Zone"}},
        // Hidden before its own side of the enter came: it hears nothing at all.
        {Wrecker::Action::HideOther, Strings{"TriggerEnter Ball", "TriggerExit Ball"}, Strings{}},
    };
    for (const auto& c : cases) {
        scene::GameObject& zone = Object("Zone", {0, 0, 0}, "Trigger");
        auto& box = zone.AddComponent<BoxCollider>();
        box.SetTrigger(true);
        auto& wrecker = zone.AddComponent<Wrecker>();
        wrecker.action = c.action;
        // Two balls arriving in the same step: the second's callbacks run after the first was dealt with.
        Rigidbody& ball = Glider("Ball", 0, 0);
        // The centres are 0.6 apart and the radii add up to 0.5, so the balls do not touch and the
        // ball's log holds only what it heard of the zone.
        Rigidbody& twin = Glider("Twin", 0.6f, 0);
        // A Ref can be asked whether its target still exists, which a plain reference cannot. Some
        // of these objects are gone by the time the results are read.
        scene::Ref<ContactLog> ballLog(&ball.gameObject().AddComponent<ContactLog>());
        scene::Ref<Wrecker> zoneLog(&wrecker);
        scene::Ref<scene::GameObject> objects[] = {&zone, &ball.gameObject(), &twin.gameObject()};
        Seconds(0.3f);
        EXPECT_EQ(zoneLog.alive(), c.zone.has_value()) << static_cast<int>(c.action);
        // If survival differs from what was expected, the check above reports it and this block is
        // skipped, so neither a dead log nor an empty optional is read.
        if (zoneLog && c.zone) {
            Strings heard;
            for (const auto& e : zoneLog->Changes())
                if (e.find("Twin") == std::string::npos) heard.push_back(e);
            EXPECT_EQ(heard, *c.zone) << static_cast<int>(c.action);
        }
        EXPECT_EQ(ballLog.alive(), c.ball.has_value()) << static_cast<int>(c.action);
        if (ballLog && c.ball) {
            EXPECT_EQ(ballLog->Changes(), *c.ball) << static_cast<int>(c.action);
        }
        // The host and its log are shared by all rounds, so an error logged in an earlier round
        // would fail the later ones as well.
        EXPECT_EQ(host.log.Count(core::LogLevel::Error), 0u);
        for (auto& object : objects)
            if (object) world().DestroyImmediate(*object);
        host.Step();
    }
}

}  // namespace
}  // namespace gb::engine::physics::testing
