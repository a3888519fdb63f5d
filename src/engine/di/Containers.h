#pragma once
#include <memory>
#include <vector>

namespace gb::engine::scene {
class World;
}

namespace gb::engine::di {

class Container;

// The containers of one world: its application container (the root of every scene container) and
// every started container, which the engine ticks each frame in start order. Made on first use and
// owned by the world, so two engines in one process never tick each other's containers. A
// container keeps only a weak link to it: one that outlives its world disposes quietly.
class Containers : public std::enable_shared_from_this<Containers> {
public:
    explicit Containers(scene::World& world) : world_(world) {}
    Containers(const Containers&) = delete;
    Containers& operator=(const Containers&) = delete;

    static Containers& Of(scene::World& world);

    scene::World& world() const { return world_; }
    // The application container, while its scene context runs.
    Container* application() const { return application_; }
    void SetApplication(Container* container) { application_ = container; }

    // Called by the containers as they start and are disposed.
    void Add(Container& container) { started_.push_back(&container); }
    void Remove(Container& container);

    void Tick();
    void LateTick();

private:
    void ForEachStarted(void (Container::*call)());

    scene::World& world_;
    Container* application_ = nullptr;
    std::vector<Container*> started_;
};

}  // namespace gb::engine::di
