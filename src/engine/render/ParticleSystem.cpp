/*
 * Runs the life of a particle system. LateUpdate hands the frame's time to Simulate, which ages
 * and moves the living particles, drops the dead ones, spawns new ones along the cycle and then
 * looks whether the system is done. emitting_ says that the cycle is still running, playing_ lasts
 * until the remaining particles have died as well. Stop, Clear and Simulate all end in
 * FinishIfDone, which tells the listeners and applies stopAction.
 */
#include "engine/render/ParticleSystem.h"

#include <climits>
#include <cmath>
#include <limits>
#include <numbers>

#include "engine/core/ForEachOfSnapshot.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

namespace gb::engine::render {
namespace {
// Keeps a cycle longer than zero; with a looping duration of 0 the loop in Simulate would take
// empty steps for ever.
constexpr float kMinDuration = 0.01f;
const glm::vec3 kGravity{0, -9.81f, 0};

// Even over the sphere: slices of equal height have equal area, so z can be drawn uniformly. The
// max keeps rounding from putting a negative number under the root.
glm::vec3 RandomDirection(core::RandomGenerator& random) {
    float z = random.Range(-1.f, 1.f);
    float phi = random.Range(0.f, 2 * std::numbers::pi_v<float>);
    float r = std::sqrt(std::max(0.f, 1 - z * z));
    return {r * std::cos(phi), r * std::sin(phi), z};
}
}  // namespace

ParticleSystem::ParticleSystem()
    // Seeded from the global generator, so a seeded run replays the same particles.
    : random_(static_cast<std::uint64_t>(core::Random::Range(0, INT_MAX))) {}

void ParticleSystem::OnEnable() {
    if (playOnAwake) Play();
}

void ParticleSystem::OnDisable() {
    // A hidden system is over; it starts afresh when shown again.
    particles_.clear();
    // Set directly rather than through Stop, so hiding a system neither calls listeners nor
    // applies stopAction.
    playing_ = emitting_ = false;
}

void ParticleSystem::Play() {
    // playing_ stays true after Stop while particles are alive, so a Play during that time does
    // not resume emission.
    if (playing_) return;
    playing_ = emitting_ = true;
    cycleTime_ = 0;
    delayLeft_ = std::max(0.f, startDelay);
    emitDebt_ = 0;
}

void ParticleSystem::Stop(ParticleStopBehavior behavior) {
    emitting_ = false;
    if (behavior == ParticleStopBehavior::StopEmittingAndClear) particles_.clear();
    // With no particle left, the listeners are called within this very call.
    FinishIfDone();
}

void ParticleSystem::Clear() {
    particles_.clear();
    FinishIfDone();
}

// Leaves playing_ alone, so particles emitted while the system isn't playing die without a stopped
// notification.
void ParticleSystem::Emit(int count) {
    for (int i = 0; i < count; ++i) SpawnParticle();
}

glm::mat4 ParticleSystem::simulationToWorld() const {
    return simulationSpace == SimulationSpace::World ? glm::mat4(1) : transform().localToWorldMatrix();
}

void ParticleSystem::SpawnParticle() {
    // Particles over the limit are dropped, not put off until there is room.
    if (static_cast<int>(particles_.size()) >= maxParticles) return;
    glm::vec3 position{0}, direction{0, 0, 1};
    switch (shape) {
        case ParticleShape::Point:
            direction = RandomDirection(random_);
            break;
        case ParticleShape::Sphere:
        case ParticleShape::Hemisphere:
            direction = RandomDirection(random_);
            if (shape == ParticleShape::Hemisphere) direction.y = std::abs(direction.y);
            // The cube root spreads points evenly through the volume: a draw of 0.125 lands at
            // half the radius, which encloses an eighth of the ball.
            position = direction * radius * std::cbrt(random_.Value());
            break;
        case ParticleShape::Cone: {
            // Directions spread evenly over the cap of the cone around forward (+Z).
            float cosMax = std::cos(glm::radians(std::clamp(angle, 0.f, 90.f)));
            float cosTheta = random_.Range(cosMax, 1.f);
            float sinTheta = std::sqrt(std::max(0.f, 1 - cosTheta * cosTheta));
            float phi = random_.Range(0.f, 2 * std::numbers::pi_v<float>);
            direction = {sinTheta * std::cos(phi), sinTheta * std::sin(phi), cosTheta};
            // The square root does the same for the area of the base disc: 0.25 lands at half the
            // radius.
            float r = radius * std::sqrt(random_.Value());
            float at = random_.Range(0.f, 2 * std::numbers::pi_v<float>);
            position = {r * std::cos(at), r * std::sin(at), 0};
            break;
        }
        case ParticleShape::Circle: {
            float at = random_.Range(0.f, 2 * std::numbers::pi_v<float>);
            direction = {std::sin(at), 0, std::cos(at)};
            position = direction * radius;
            break;
        }
    }
    // World particles are placed once, at birth, and stay behind when the object moves. The
    // direction is only rotated, so the object's scale doesn't change the speed.
    if (simulationSpace == SimulationSpace::World) {
        const auto& t = transform();
        position = t.TransformPoint(position);
        direction = t.rotation() * direction;
    }
    Particle p;
    p.position = position;
    p.velocity = direction * startSpeed.Pick(random_);
    p.age = 0;
    p.lifetime = std::max(1e-3f, startLifetime.Pick(random_));
    p.size = startSize.Pick(random_);
    p.color = startColor;
    particles_.push_back(p);
}

void ParticleSystem::EmitOverTime(float from, float to) {
    // The fraction carries over: at rate 10, a step of 0.25 s owes 2.5, spawns 2 and keeps 0.5,
    // and the next such step spawns 3.
    emitDebt_ += std::max(0.f, rateOverTime) * (to - from);
    int count = static_cast<int>(emitDebt_);
    emitDebt_ -= static_cast<float>(count);
    // The span excludes its end, so a burst on the border of two steps fires once, in the later
    // one. A burst at or past the cycle's end doesn't fire.
    for (const auto& burst : bursts)
        if (burst.time >= from && (burst.time < to || (from == 0 && burst.time == 0))) count += burst.count;
    Emit(count);
}

void ParticleSystem::Simulate(float seconds) {
    // Written this way round to turn away NaN as well as zero and negative time.
    if (!(seconds > 0)) return;
    glm::vec3 gravity = kGravity * gravityModifier;
    // Local velocities are in the object's axes, so world down is turned into them.
    if (simulationSpace == SimulationSpace::Local) gravity = glm::inverse(transform().rotation()) * gravity;
    for (auto& p : particles_) {
        p.age += seconds;
        // Velocity first, then position with the new velocity: from rest, 0.1 s of full gravity
        // gives -0.981 and a move of -0.0981.
        p.velocity += gravity * seconds;
        p.position += p.velocity * seconds;
    }
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });

    // Emission follows the ageing, so particles born in this call start at age 0 and first move in
    // the next.
    if (emitting_) {
        float left = seconds;
        // Only the rest of the frame emits: a delay of 0.3 in a step of 0.5 leaves 0.2.
        if (delayLeft_ > 0) {
            float used = std::min(delayLeft_, left);
            delayLeft_ -= used;
            left -= used;
        }
        float cycle = std::max(kMinDuration, duration);
        while (left > 0 && emitting_) {
            // Cut at the cycle's end: at 0.75 of a 1 s cycle, a frame of 0.5 becomes 0.25 here and
            // 0.25 in the next cycle.
            float step = std::min(left, cycle - cycleTime_);
            EmitOverTime(cycleTime_, cycleTime_ + step);
            cycleTime_ += step;
            left -= step;
            if (cycleTime_ >= cycle) {
                if (looping) {
                    cycleTime_ = 0;
                } else {
                    emitting_ = false;
                }
            }
        }
    }
    FinishIfDone();
}

void ParticleSystem::FinishIfDone() {
    if (!playing_ || emitting_ || !particles_.empty()) return;
    // Cleared before the listeners run, so one that calls Clear or Stop doesn't set off a second
    // notification.
    playing_ = false;
    // A snapshot: listeners may add or remove listeners.
    core::ForEachOfSnapshot<4>(stoppedListeners_, [](const auto& entry) { entry.second(); });
    // A listener may have destroyed this component, and then its object must not be touched.
    if (IsDestroyed()) return;
    if (stopAction == ParticleStopAction::Disable) gameObject().SetActive(false);
    if (stopAction == ParticleStopAction::Destroy) gameObject().world().Destroy(gameObject());
}

void ParticleSystem::LateUpdate() {
    const auto& clock = gameObject().world().clock();
    Simulate(useUnscaledTime ? clock.unscaledDeltaTime() : clock.deltaTime());
}

int ParticleSystem::AddStoppedListener(std::function<void()> listener) {
    int id = nextListenerId_++;
    stoppedListeners_.emplace_back(id, std::move(listener));
    return id;
}

void ParticleSystem::RemoveStoppedListener(int id) {
    std::erase_if(stoppedListeners_, [id](const auto& entry) { return entry.first == id; });
}

Bounds ParticleSystem::bounds() const {
    if (particles_.empty()) return Bounds{transform().position(), glm::vec3(0)};
    glm::mat4 toWorld = simulationToWorld();
    // Starts inside out, so the first particle sets both corners.
    glm::vec3 lo(std::numeric_limits<float>::max()), hi(std::numeric_limits<float>::lowest());
    float largest = 0;
    for (const auto& p : particles_) {
        glm::vec3 w = glm::vec3(toWorld * glm::vec4(p.position, 1));
        lo = glm::min(lo, w);
        hi = glm::max(hi, w);
        // The larger of start and end size counts: size 0.5 with endSize 2 gives 1, a margin of
        // 0.5 on each side.
        largest = std::max(largest, p.size * std::max(1.f, endSize));
    }
    return Bounds::FromMinMax(lo - largest * 0.5f, hi + largest * 0.5f);
}

}  // namespace gb::engine::render
