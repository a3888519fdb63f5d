/*
 * Turns Bullet's contact points into enter, stay and exit callbacks. Collect gathers the touches
 * of a step, sorts them by collider pair, joins them into one record per pair and merges these
 * with the last step's pairs into a queue of events, which Dispatch delivers. The merge relies on
 * both pair lists being in ascending key order. When a collider leaves, Forget marks its pairs and
 * queues the exits they owe, which Dispatch delivers before and after the ordinary events.
 */
#include "engine/physics/bullet/ContactTracker.h"

#include <BulletCollision/BroadphaseCollision/btDispatcher.h>
#include <BulletCollision/NarrowPhaseCollision/btPersistentManifold.h>

#include <algorithm>
#include <array>
#include <utility>

#include "engine/core/Log.h"
#include "engine/physics/Collision.h"
#include "engine/physics/bullet/BulletMath.h"
#include "engine/physics/bullet/LinkLookup.h"
#include "engine/scene/GameObject.h"

namespace gb::engine::physics {
namespace {

// Expects the lower id first, as GatherTouches arranges, so a pair has one key whichever body
// Bullet lists first. Sorting by key orders by a's id, then b's.
std::uint64_t KeyOf(const ColliderLink& a, const ColliderLink& b) {
    return static_cast<std::uint64_t>(a.id) << 32 | b.id;
}

Rigidbody* RigidbodyOf(const ColliderLink& link) {
    return link.body ? link.body->rigidbody : nullptr;
}

// The velocity from before the step, as the solver has already altered the current one by the time
// contacts are read. A collider without a body counts as at rest.
glm::vec3 VelocityOf(const ColliderLink& link) {
    return link.body ? link.body->velocityBeforeStep : glm::vec3(0);
}

// Every enabled behaviour with contact hooks on the collider's object and, when it differs, on
// its body's object.
template <class Call>
void ForEachReceiver(Collider& collider, Rigidbody* rigidbody, Call&& call) {
    scene::GameObject* objects[2] = {&collider.gameObject(), rigidbody ? &rigidbody->gameObject() : nullptr};
    // A collider on the body's own object would otherwise have its behaviours called twice.
    if (objects[1] == objects[0]) objects[1] = nullptr;
    for (scene::GameObject* object : objects) {
        if (!object || object->IsDestroyed()) continue;
        // By index: a callback may add or remove components of this very object.
        for (std::size_t i = 0; i < object->components().size(); ++i) {
            scene::Component& component = *object->components()[i];
            if (!component.receivesContacts()) continue;
            auto& behaviour = static_cast<scene::Behaviour&>(component);
            // Tested just before each call, because an earlier callback may have disabled this
            // behaviour.
            if (!behaviour.isActiveAndEnabled()) continue;
            core::Log::Guarded([&] { call(behaviour); });
        }
    }
}

// A share in the object's ownership, so that it outlives a waiting exit; null for a null object.
std::shared_ptr<scene::Object> Keep(scene::Object* object) {
    return object ? object->weak_from_this().lock() : nullptr;
}

}  // namespace

void ContactTracker::Collect(btDispatcher& dispatcher) {
    GatherTouches(dispatcher);
    BuildCurrentPairs(dispatcher);
    MergeWithLastStep();
}

void ContactTracker::GatherTouches(btDispatcher& dispatcher) {
    touches_.clear();
    order_.clear();
    for (int m = 0; m < dispatcher.getNumManifolds(); ++m) {
        const btPersistentManifold* manifold = dispatcher.getManifoldByIndexInternal(m);
        const Touch* last = nullptr;  // this manifold's latest
        for (int p = 0; p < manifold->getNumContacts(); ++p) {
            const btManifoldPoint& point = manifold->getContactPoint(p);
            // Bullet also keeps points whose surfaces are still slightly apart; the distance is
            // positive for a gap and negative for penetration.
            if (point.getDistance() > kTouchDistance) continue;
            ColliderLink* c0 = ColliderAt(manifold->getBody0(), point.m_index0);
            ColliderLink* c1 = ColliderAt(manifold->getBody1(), point.m_index1);
            if (!c0 || !c1 || c0 == c1 || !c0->collider || !c1->collider) continue;
            // The sides are ordered by id, not by Bullet's order; the flag remembers the swap so
            // that the normal can be turned the right way later.
            const bool aIsBody0 = c0->id < c1->id;
            ColliderLink* a = aIsBody0 ? c0 : c1;
            ColliderLink* b = aIsBody0 ? c1 : c0;
            // A trigger pair needs one touch, not its points.
            if (last && last->a == a && last->b == b && (a->trigger || b->trigger)) continue;
            order_.push_back({KeyOf(*a, *b), static_cast<std::uint32_t>(touches_.size())});
            // Growing touches_ may move its elements, but this is the only place it grows and last
            // is renewed at once, so last stays valid.
            last = &touches_.emplace_back(Touch{a, b, m, p, aIsBody0});
        }
    }
    SortByPair();
}

// A byte-wise radix sort, stable, so that within a pair the touches stay in manifold and point
// order; the bytes every key shares (the high bytes of small ids) take no pass.
void ContactTracker::SortByPair() {
    constexpr int kBytes = sizeof(std::uint64_t);
    // One pass counts all eight byte positions; reordering the entries later does not change these
    // counts.
    std::array<std::array<std::uint32_t, 256>, kBytes> counts{};
    for (const TouchOrder& t : order_)
        for (int d = 0; d < kBytes; ++d) ++counts[d][(t.key >> (8 * d)) & 0xFF];
    sorted_.resize(order_.size());
    for (int d = 0; d < kBytes && !order_.empty(); ++d) {
        auto& count = counts[d];
        // If one entry's byte accounts for the whole list, all entries share it and the pass would
        // move nothing.
        if (count[(order_.front().key >> (8 * d)) & 0xFF] == order_.size()) continue;
        std::uint32_t start = 0;
        // Turns counts into start positions: 2, 0, 3 becomes 0, 2, 2.
        for (std::uint32_t& c : count) start += std::exchange(c, start);
        // Each placement advances its slot, and reading front to back keeps equal bytes in their
        // earlier order, on which the later passes depend.
        for (const TouchOrder& t : order_) sorted_[count[(t.key >> (8 * d)) & 0xFF]++] = t;
        order_.swap(sorted_);
    }
}

void ContactTracker::BuildCurrentPairs(btDispatcher& dispatcher) {
    current_.clear();
    pointsA_.clear();
    pointsB_.clear();
    // The inner loop advances i past all touches of one pair, so each round starts at a new key.
    for (std::size_t i = 0; i < order_.size();) {
        const std::uint64_t key = order_[i].key;
        const Touch& first = touches_[order_[i].touch];
        const bool trigger = first.a->trigger || first.b->trigger;
        CurrentPair now{{key, first.a, first.b, trigger, false, false},
                        static_cast<std::uint32_t>(pointsA_.size()),
                        0,
                        glm::vec3(0)};
        for (; i < order_.size() && order_[i].key == key; ++i) {
            // Trigger touches are only stepped over, leaving the pair with no points and no
            // impulse.
            if (trigger) continue;
            // Manifold and point are looked up again by index, so the dispatcher's manifolds must
            // not change between GatherTouches and here.
            const Touch& touch = touches_[order_[i].touch];
            const btManifoldPoint& point =
                dispatcher.getManifoldByIndexInternal(touch.manifold)->getContactPoint(touch.point);
            // Bullet's normal points from body 1 toward body 0.
            glm::vec3 towardA = ToGlm(touch.aIsBody0 ? point.m_normalWorldOnB : -point.m_normalWorldOnB);
            // Midway between the two surfaces: heights 0 and -0.02 give -0.01.
            glm::vec3 at = ToGlm((point.getPositionWorldOnA() + point.getPositionWorldOnB()) * btScalar(0.5));
            // Both lists grow together, so one first index and count serve either side's view.
            pointsA_.push_back({at, towardA, point.getDistance()});
            pointsB_.push_back({at, -towardA, point.getDistance()});
            // Sums the impulses along the normals, without friction: points of 3 and 5 with normal
            // (0, 1, 0) give (0, 8, 0).
            now.impulseOnA += towardA * point.getAppliedImpulse();
        }
        now.pointCount = static_cast<std::uint32_t>(pointsA_.size()) - now.firstPoint;
        current_.push_back(now);
    }
}

// Walks both sorted lists at once. Last step's keys 1, 2, 4 against the current 2, 3 give exit 1,
// stay 2, enter 3, exit 4.
void ContactTracker::MergeWithLastStep() {
    events_.clear();
    merged_.clear();
    std::size_t i = 0, j = 0;
    while (i < pairs_.size() || j < current_.size()) {
        // Forget has already queued whatever exit this pair owes, so it is dropped without an
        // event.
        if (i < pairs_.size() && pairs_[i].forgotten) {
            ++i;
            continue;
        }
        const bool old = i < pairs_.size();
        const bool fresh = j < current_.size();
        if (old && (!fresh || pairs_[i].key < current_[j].pair.key)) {
            AddEvent(Phase::Exit, pairs_[i++], 0, nullptr);
        } else if (fresh && (!old || current_[j].pair.key < pairs_[i].key)) {
            merged_.push_back(current_[j].pair);
            // The index refers to merged_, which becomes pairs_ at the end; Dispatch uses it to
            // mark the pair as entered.
            AddEvent(Phase::Enter, merged_.back(), merged_.size() - 1, &current_[j]);
            ++j;
        } else if (pairs_[i].trigger != current_[j].pair.trigger) {
            // A collider turned into a trigger or back: the old kind of contact ends, the new begins.
            AddEvent(Phase::Exit, pairs_[i++], 0, nullptr);
            merged_.push_back(current_[j].pair);
            AddEvent(Phase::Enter, merged_.back(), merged_.size() - 1, &current_[j]);
            ++j;
        } else {
            // The old record is carried on, not the new one, because it holds the entered flag.
            merged_.push_back(pairs_[i++]);
            AddEvent(Phase::Stay, merged_.back(), merged_.size() - 1, &current_[j++]);
        }
    }
    pairs_.swap(merged_);
}

void ContactTracker::AddEvent(Phase phase, const Pair& pair, std::size_t index, const CurrentPair* now) {
    events_.push_back(MakeEvent(phase, pair, index, now));
}

// Copies the colliders, bodies and velocities, so the event still names them after a link has lost
// its collider.
ContactTracker::Event ContactTracker::MakeEvent(Phase phase, const Pair& pair, std::size_t index,
                                                const CurrentPair* now) const {
    return Event{phase,
                 pair.trigger,
                 pair.a,
                 pair.b,
                 {pair.a->collider, RigidbodyOf(*pair.a), VelocityOf(*pair.a)},
                 {pair.b->collider, RigidbodyOf(*pair.b), VelocityOf(*pair.b)},
                 index,
                 now ? now->firstPoint : 0,
                 now ? now->pointCount : 0,
                 now ? now->impulseOnA : glm::vec3(0)};
}

// Exits queued since the last dispatch go out before the new events, and those caused by the
// callbacks go out at the end.
void ContactTracker::Dispatch() {
    DeliverOrphans();
    for (std::size_t i = 0; i < events_.size(); ++i) {
        const Event& event = events_[i];
        // A side that left the world during this dispatch already has its exit queued, if it had entered.
        if (event.phase != Phase::Exit && (!event.linkA->collider || !event.linkB->collider)) continue;
        // Set before the callbacks run: if one of them disables a collider of this pair, Forget
        // must see the flag to queue the exit.
        if (event.phase == Phase::Enter) pairs_[event.pair].entered = true;
        Deliver(event);
    }
    events_.clear();
    DeliverOrphans();
}

void ContactTracker::DeliverOrphans() {
    // Exits may make further exits (a callback disables another collider); a few rounds settle them.
    for (int round = 0; round < 8 && !orphans_.empty(); ++round) {
        // Callbacks may append to orphans_, so the batch being walked is held in a separate list.
        // Whatever is left after the last round waits for the next call.
        delivering_.swap(orphans_);
        for (const OrphanExit& orphan : delivering_) Deliver(orphan.event);
        delivering_.clear();
    }
}

void ContactTracker::Deliver(const Event& event) {
    // An exit or a trigger pair has no points, and the lists may then be empty, so no element
    // address is taken.
    const ContactPoint* points = event.pointCount ? &pointsA_[event.firstPoint] : nullptr;
    const ContactPoint* mirrored = event.pointCount ? &pointsB_[event.firstPoint] : nullptr;
    // Each side gets its own velocity minus the other's: with A at (3, 0, 0) and B at (1, 0, 0), A
    // is given (2, 0, 0) and B (-2, 0, 0).
    const Collision forA{event.b.collider,
                         event.b.rigidbody,
                         {points, event.pointCount},
                         event.a.velocity - event.b.velocity,
                         event.impulseOnA};
    const Collision forB{event.a.collider,
                         event.a.rigidbody,
                         {mirrored, event.pointCount},
                         event.b.velocity - event.a.velocity,
                         -event.impulseOnA};
    auto notify = [&](const Side& self, Collider& other, const Collision& collision) {
        ForEachReceiver(*self.collider, self.rigidbody, [&](scene::Behaviour& behaviour) {
            switch (event.phase) {
                case Phase::Enter:
                    event.trigger ? behaviour.OnTriggerEnter(other) : behaviour.OnCollisionEnter(collision);
                    break;
                case Phase::Stay:
                    event.trigger ? behaviour.OnTriggerStay(other) : behaviour.OnCollisionStay(collision);
                    break;
                case Phase::Exit:
                    event.trigger ? behaviour.OnTriggerExit(other) : behaviour.OnCollisionExit(collision);
                    break;
            }
        });
    };
    notify(event.a, *event.b.collider, forA);
    notify(event.b, *event.a.collider, forB);
}

// Must run while the links still hold their colliders, since the exit event copies and
// dereferences them. Pairs are marked, not erased, because queued events refer to them by index.
void ContactTracker::Forget(ColliderLink& link) {
    for (Pair& pair : pairs_) {
        if (pair.forgotten || (pair.a != &link && pair.b != &link)) continue;
        pair.forgotten = true;
        // A pair whose enter was never delivered owes no exit.
        if (!pair.entered) continue;
        OrphanExit orphan;
        orphan.event = MakeEvent(Phase::Exit, pair, 0, nullptr);
        const Side* sides[2] = {&orphan.event.a, &orphan.event.b};
        int k = 0;
        for (const Side* side : sides) {
            // The exit is delivered later, when these objects might otherwise be gone, so the
            // collider, the body and their objects are held for both sides.
            orphan.keep[k++] = Keep(side->collider);
            orphan.keep[k++] = Keep(&side->collider->gameObject());
            orphan.keep[k++] = Keep(side->rigidbody);
            orphan.keep[k++] = Keep(side->rigidbody ? &side->rigidbody->gameObject() : nullptr);
        }
        orphans_.push_back(std::move(orphan));
    }
}

// Erasing shifts the indexes that queued enter events hold, so this must not run between Collect
// and the end of Dispatch. The key order survives.
void ContactTracker::DropForgotten() {
    std::erase_if(pairs_, [](const Pair& pair) { return pair.forgotten; });
}

}  // namespace gb::engine::physics
