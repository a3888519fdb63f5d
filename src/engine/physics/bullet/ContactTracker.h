#pragma once
#include <cstddef>
#include <cstdint>
#include <glm/vec3.hpp>
#include <memory>
#include <vector>

#include "engine/physics/ContactPoint.h"

class btDispatcher;
class btPersistentManifold;

namespace gb::engine::scene {
class Object;
}

namespace gb::engine::physics {

class Collider;
class Rigidbody;
struct ColliderLink;

// Turns Bullet's contact manifolds into the enter/stay/exit callbacks of collider pairs.
// After each step Collect() compares the pairs touching now with those of the last step;
// Dispatch() then calls the behaviours of both objects of every pair. A collider that
// leaves the world is forgotten at once: its entered pairs get their exits at the next
// dispatch, with the colliders and objects kept in memory until then. Nothing here
// allocates once its lists have grown to the scene's size.
class ContactTracker {
public:
    static constexpr float kTouchDistance = 0.005f;  // surfaces this close count as touching

    void Collect(btDispatcher& dispatcher);
    void Dispatch();
    void Forget(ColliderLink& link);
    // Forgotten pairs still name their links; they must go before the links are freed.
    void DropForgotten();

private:
    enum class Phase { Enter, Stay, Exit };
    struct Pair {
        std::uint64_t key;
        ColliderLink* a;  // the lower id
        ColliderLink* b;
        bool trigger;
        bool entered;
        bool forgotten;
    };
    struct CurrentPair {
        Pair pair;
        std::uint32_t firstPoint;
        std::uint32_t pointCount;
        glm::vec3 impulseOnA;
    };
    struct Touch {
        ColliderLink* a;
        ColliderLink* b;
        int manifold;
        int point;
        bool aIsBody0;
    };
    // A touch's place when the touches are put in pair order: these small entries are sorted
    // instead of the touches.
    struct TouchOrder {
        std::uint64_t key;
        std::uint32_t touch;  // index in touches_
    };
    struct Side {
        Collider* collider;
        Rigidbody* rigidbody;
        glm::vec3 velocity;
    };
    struct Event {
        Phase phase;
        bool trigger;
        ColliderLink* linkA;
        ColliderLink* linkB;
        Side a;
        Side b;
        std::size_t pair;  // enters: index in pairs_
        std::uint32_t firstPoint;
        std::uint32_t pointCount;
        glm::vec3 impulseOnA;
    };
    // An exit whose collider left the world: the colliders, bodies and objects it names stay
    // in memory until it is delivered.
    struct OrphanExit {
        Event event;
        std::shared_ptr<scene::Object> keep[8];
    };

    void GatherTouches(btDispatcher& dispatcher);
    void SortByPair();
    void BuildCurrentPairs(btDispatcher& dispatcher);
    void MergeWithLastStep();
    void AddEvent(Phase phase, const Pair& pair, std::size_t index, const CurrentPair* now);
    Event MakeEvent(Phase phase, const Pair& pair, std::size_t index, const CurrentPair* now) const;
    void Deliver(const Event& event);
    void DeliverOrphans();

    std::vector<Touch> touches_;
    std::vector<TouchOrder> order_;
    std::vector<TouchOrder> sorted_;  // the sort's scratch
    std::vector<CurrentPair> current_;
    std::vector<Pair> pairs_;  // touching after the last step, by key
    std::vector<Pair> merged_;
    std::vector<ContactPoint> pointsA_;  // as the lower-id collider of each pair sees them
    std::vector<ContactPoint> pointsB_;  // the same points as the other one sees them
    std::vector<Event> events_;
    std::vector<OrphanExit> orphans_;
    std::vector<OrphanExit> delivering_;
};

}  // namespace gb::engine::physics
