#pragma once
#include <cstdint>
#include <optional>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace gb::engine::di {
class Container;
class SignalBus;
}  // namespace gb::engine::di
namespace gb::levels {
class ILevelProvider;
}

namespace gb::tutorials {

class Hint;

// The first level's hints in turn: drag to steer, then let go to attack. They go when the battle
// ends, so none stays over the windows that follow.
class TutorialsController : public engine::scene::Behaviour {
public:
    engine::scene::Ref<Hint> moveHint;
    engine::scene::Ref<Hint> shootHint;

    template <class V>
    static void Reflect(V& v) {
        v("moveHint", &TutorialsController::moveHint);
        v("shootHint", &TutorialsController::shootHint);
    }

    void Inject(engine::di::Injector& in) override;
    void Start() override;
    void OnDestroy() override;

    void OnLevelStarted();
    // The battle is over: whatever hint is up goes at once.
    void OnLevelEnding();

private:
    engine::di::SignalBus* signalBus_ = nullptr;
    // Both looked up on the first frame: the game scene also loads without the level flow.
    engine::di::Container* container_ = nullptr;
    levels::ILevelProvider* levelProvider_ = nullptr;
    bool subscribed_ = false;
    std::optional<std::uint64_t> chainToken_;
};

}  // namespace gb::tutorials
