#pragma once
#include <cstdint>
#include <vector>

#include "engine/scene/Behaviour.h"

namespace gb::engine::di {
class SignalBus;
}

namespace gb::analytics {

// Measures frame times and reports their statistics through FPSAnalyzed once every
// framesCount - 1 frames, for as long as its object exists.
class FPSCounter : public engine::scene::Behaviour {
public:
    std::int32_t framesCount = 1200;

    void Inject(engine::di::Injector& in) override;
    void Awake() override;
    void Update() override;

    template <class V>
    static void Reflect(V& v) {
        v("framesCount", &FPSCounter::framesCount);
    }

private:
    void Report();

    engine::di::SignalBus* signalBus_ = nullptr;
    std::vector<float> framesLenghtData;
    std::int32_t currentFrame = 0;
};

}  // namespace gb::analytics
