/*
 * Connects the input provider's pointer events to the two virtual handlers. Inject must run before
 * Awake, which subscribes only if the provider is alive.
 */
#include "game/movement/PointerListener.h"

#include "engine/di/Container.h"
#include "game/input/IInputProvider.h"

namespace gb::movement {

void PointerListener::Inject(engine::di::Injector& in) {
    std::shared_ptr<input::IInputProvider> provider;
    in(provider);
    inputProvider_ = provider;
}

void PointerListener::Awake() {
    auto provider = inputProvider_.lock();
    if (!provider) return;
    downToken_ = provider->OnPointerDown().Subscribe([this](glm::vec2) { OnPointerDown(); });
    upToken_ = provider->OnPointerUp().Subscribe([this](glm::vec2) { OnPointerUp(); });
}

void PointerListener::OnDestroy() {
    auto provider = inputProvider_.lock();
    if (!provider) return;
    // The subscribed lambdas hold this object's raw pointer, so they must be gone before it is.
    provider->OnPointerDown().Unsubscribe(downToken_);
    provider->OnPointerUp().Unsubscribe(upToken_);
}

}  // namespace gb::movement
