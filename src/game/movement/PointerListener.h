#pragma once
#include <glm/vec2.hpp>
#include <memory>

#include "engine/scene/Behaviour.h"
#include "game/tools/Event.h"

namespace gb::input {
class IInputProvider;
}

namespace gb::movement {

// A behaviour told when the finger goes down and up, from its creation until it is
// destroyed.
class PointerListener : public engine::scene::Behaviour {
public:
    void Inject(engine::di::Injector& in) override;
    void Awake() override;
    void OnDestroy() override;

protected:
    virtual void OnPointerDown() = 0;
    virtual void OnPointerUp() = 0;

private:
    // Weak: the input provider lives and dies with the services, which may go before the car
    // (it must not outlive the engine's pointer it listens to); a provider already gone needs no
    // unsubscribing.
    std::weak_ptr<input::IInputProvider> inputProvider_;
    tools::Event<glm::vec2>::Token downToken_ = 0, upToken_ = 0;
};

}  // namespace gb::movement
