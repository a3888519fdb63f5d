/*
 * Gives the physics tests a ready engine and a recorder for contact callbacks. PhysicsTest owns a
 * HeadlessEngine, creates one scene in it and offers helpers that build on Object, which places a
 * named object on a layer; the others add a body, a collider or both. Tests place objects, let
 * time pass with Seconds and then read positions or run queries through physics(). A ContactLog
 * added to an object turns its callbacks into text entries and keeps details of the latest
 * collision.
 */
#pragma once
#include <gtest/gtest.h>

#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Layers.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "support/HeadlessEngine.h"

namespace gb::engine::physics::testing {

// Writes down every trigger and contact callback its object receives, as "<Kind> <other object>".
class ContactLog : public scene::Behaviour {
public:
    void OnTriggerEnter(Collider& other) override { Add("TriggerEnter", other); }
    void OnTriggerStay(Collider& other) override { Add("TriggerStay", other); }
    void OnTriggerExit(Collider& other) override { Add("TriggerExit", other); }
    void OnCollisionEnter(const Collision& c) override { Add("CollisionEnter", *c.collider, &c); }
    void OnCollisionStay(const Collision& c) override { Add("CollisionStay", *c.collider, &c); }
    void OnCollisionExit(const Collision& c) override { Add("CollisionExit", *c.collider, &c); }

    // The entries with stays folded away: what began and ended, in order.
    std::vector<std::string> Changes() const {
        std::vector<std::string> out;
        // Looks for "Stay" in the whole entry, object name included, so objects whose entries
        // should be kept need names without that word.
        for (const auto& e : entries)
            if (e.find("Stay") == std::string::npos) out.push_back(e);
        return out;
    }
    int Count(const std::string& entry) const {
        int n = 0;
        // Adds 1 for each exact match, so the argument must be the full entry, such as
        // "CollisionEnter Wall".
        for (const auto& e : entries) n += e == entry;
        return n;
    }

    std::vector<std::string> entries;
    // The contacts, impulse and relative velocity come from the latest collision callback that had
    // contacts; trigger callbacks leave them alone.
    std::vector<ContactPoint> lastContacts;
    glm::vec3 lastImpulse{0};
    glm::vec3 lastRelativeVelocity{0};
    Rigidbody* lastRigidbody = nullptr;

private:
    void Add(const char* kind, Collider& other, const Collision* c = nullptr) {
        entries.push_back(std::string(kind) + " " + other.gameObject().name());
        if (!c) return;
        // Stored before the check for contacts, so it follows every collision callback, while a
        // callback without contacts leaves the other values from the earlier one in place.
        lastRigidbody = c->rigidbody;
        if (c->contacts.empty()) return;
        lastContacts.assign(c->contacts.begin(), c->contacts.end());
        lastImpulse = c->impulse;
        lastRelativeVelocity = c->relativeVelocity;
    }
};

// A headless engine with one scene, and short ways to put physics objects into it. One
// second of game time is 60 frames and 50 physics steps.
class PhysicsTest : public ::testing::Test {
protected:
    // The host member is already constructed when this body runs, so the scene exists before a
    // test places its first object.
    PhysicsTest() { world().CreateScene("Physics"); }

    scene::World& world() { return host.world(); }
    PhysicsWorld& physics() { return PhysicsWorld::Of(*host.engine); }
    // Adding 0.5 before the cast rounds to the nearest frame: 1.5 seconds gives 90.5 and so 90
    // frames, and 0.01 seconds gives 1.1 and so 1 frame.
    void Seconds(float seconds) { host.Step(static_cast<int>(seconds * 60 + 0.5f)); }

    scene::GameObject& Object(const std::string& name, const glm::vec3& position, const char* layer = "Default") {
        scene::GameObject& go = world().CreateGameObject(name);
        go.transform().SetPosition(position);
        // NameToLayer returns -1 for a name the project does not define, so the layer has to be
        // one from its settings.
        go.SetLayer(Layers::NameToLayer(layer));
        return go;
    }
    // A static box whose top face is at y = 0.
    scene::GameObject& Ground(const char* layer = "Ground") {
        scene::GameObject& go = Object("Ground", {0, -0.5f, 0}, layer);
        go.AddComponent<BoxCollider>().SetSize({40, 1, 40});
        return go;
    }
    Rigidbody& Ball(const std::string& name, const glm::vec3& position, float radius = 0.5f,
                    const char* layer = "Default") {
        scene::GameObject& go = Object(name, position, layer);
        auto& rb = go.AddComponent<Rigidbody>();
        go.AddComponent<SphereCollider>().SetRadius(radius);
        return rb;
    }
    SphereCollider& StaticSphere(const std::string& name, const glm::vec3& position, float radius = 0.25f,
                                 const char* layer = "Default") {
        // Without a Rigidbody the sphere stays where it is put, which is the difference from Ball.
        auto& c = Object(name, position, layer).AddComponent<SphereCollider>();
        c.SetRadius(radius);
        return c;
    }

    // The framework builds a new fixture for each test, so every test gets its own engine, and
    // references returned by the helpers must not outlive it.
    test::HeadlessEngine host;
};

}  // namespace gb::engine::physics::testing
