#pragma once
#include <functional>
#include <glm/glm.hpp>
#include <utility>
#include <vector>

#include "engine/core/EnumNames.h"
#include "engine/core/Random.h"
#include "engine/render/FloatRange.h"
#include "engine/render/Renderer.h"

namespace gb::engine::render {

enum class ParticleShape { Point, Sphere, Hemisphere, Cone, Circle };
GB_ENUM_NAMES(ParticleShape, Point, Sphere, Hemisphere, Cone, Circle)

enum class SimulationSpace { Local, World };
GB_ENUM_NAMES(SimulationSpace, Local, World)

enum class ParticleBlend { Alpha, Additive };
GB_ENUM_NAMES(ParticleBlend, Alpha, Additive)

// What happens to the object once the system has stopped and its last particle died.
enum class ParticleStopAction { None, Disable, Destroy };
GB_ENUM_NAMES(ParticleStopAction, None, Disable, Destroy)

enum class ParticleStopBehavior { StopEmitting, StopEmittingAndClear };

struct ParticleBurst {
    float time = 0;  // seconds into each cycle
    int count = 10;

    template <class V>
    static void Reflect(V& v) {
        v("time", &ParticleBurst::time);
        v("count", &ParticleBurst::count);
    }
};

// Round, camera-facing particles: emitted over a cycle of `duration` seconds (repeated
// when looping) at a rate and in bursts, from a shape, then moved by their speed and
// gravity, changing colour and size over their life. Simulated every frame after the
// updates, headless runs included, so game code can rely on its timing and on the
// stopped notification: it comes once the system no longer emits and its last particle
// has died.
class ParticleSystem : public Renderer {
public:
    struct Particle {
        glm::vec3 position;  // in the simulation space
        glm::vec3 velocity;
        float age;
        float lifetime;
        float size;
        glm::vec4 color;
    };

    float duration = 5;
    bool looping = true;
    bool playOnAwake = true;
    float startDelay = 0;
    FloatRange startLifetime{1};
    FloatRange startSpeed{5};
    FloatRange startSize{0.5f};
    glm::vec4 startColor{1};
    glm::vec4 endColor{1};  // multiplies the start colour at the end of a particle's life
    float endSize = 1;      // multiplies the start size at the end of a particle's life
    float gravityModifier = 0;
    float rateOverTime = 10;
    std::vector<ParticleBurst> bursts;
    ParticleShape shape = ParticleShape::Cone;
    float radius = 0.5f;
    float angle = 25;  // cone half-angle, degrees
    int maxParticles = 1000;
    SimulationSpace simulationSpace = SimulationSpace::Local;
    ParticleBlend blend = ParticleBlend::Alpha;
    bool useUnscaledTime = false;
    ParticleStopAction stopAction = ParticleStopAction::None;

    template <class V>
    static void Reflect(V& v) {
        v("duration", &ParticleSystem::duration);
        v("looping", &ParticleSystem::looping);
        v("playOnAwake", &ParticleSystem::playOnAwake);
        v("startDelay", &ParticleSystem::startDelay);
        v("startLifetime", &ParticleSystem::startLifetime);
        v("startSpeed", &ParticleSystem::startSpeed);
        v("startSize", &ParticleSystem::startSize);
        v("startColor", &ParticleSystem::startColor);
        v("endColor", &ParticleSystem::endColor);
        v("endSize", &ParticleSystem::endSize);
        v("gravityModifier", &ParticleSystem::gravityModifier);
        v("rateOverTime", &ParticleSystem::rateOverTime);
        v("bursts", &ParticleSystem::bursts);
        v("shape", &ParticleSystem::shape);
        v("radius", &ParticleSystem::radius);
        v("angle", &ParticleSystem::angle);
        v("maxParticles", &ParticleSystem::maxParticles);
        v("simulationSpace", &ParticleSystem::simulationSpace);
        v("blend", &ParticleSystem::blend);
        v("useUnscaledTime", &ParticleSystem::useUnscaledTime);
        v("stopAction", &ParticleSystem::stopAction);
    }

    ParticleSystem();

    // Starts a new cycle; a system that is already playing goes on as it is.
    void Play();
    void Stop(ParticleStopBehavior behavior = ParticleStopBehavior::StopEmitting);
    // Removes every particle at once.
    void Clear();
    // Emits `count` particles now, playing or not.
    void Emit(int count);
    // Advances the simulation by `seconds` (the engine does it every frame).
    void Simulate(float seconds);

    bool isPlaying() const { return playing_; }
    bool isEmitting() const { return emitting_; }
    // Emitting, or particles still alive.
    bool IsAlive() const { return emitting_ || !particles_.empty(); }
    int particleCount() const { return static_cast<int>(particles_.size()); }
    const std::vector<Particle>& particles() const { return particles_; }
    // Particle positions are in this space: the object's (local) or the world's.
    glm::mat4 simulationToWorld() const;

    // Called once each time the system comes to a stop; the id removes the listener.
    int AddStoppedListener(std::function<void()> listener);
    void RemoveStoppedListener(int id);

    Bounds bounds() const override;

    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    void SpawnParticle();
    void EmitOverTime(float from, float to);
    void FinishIfDone();

    std::vector<Particle> particles_;
    core::RandomGenerator random_;
    std::vector<std::pair<int, std::function<void()>>> stoppedListeners_;
    int nextListenerId_ = 1;
    bool playing_ = false;
    bool emitting_ = false;
    float delayLeft_ = 0;
    float cycleTime_ = 0;
    float emitDebt_ = 0;  // fractional particles carried to the next frame
};

}  // namespace gb::engine::render
