#pragma once
#include "game/core/IModuleInitializer.h"

namespace gb::debug {
class DebugPanel;
}

namespace gb::sound {

class ISounds;
class IVibrations;

// The debug panel's "Sound" page: the three switches, muting as an ad does, and a vibration
// tester with every preset ("Vibrate HeavyImpact").
class SoundDebugPage : public core::IModuleInitializer {
public:
    static constexpr const char* kPage = "Sound";

    void Inject(engine::di::Injector& in) override;
    void Prepare() override;

private:
    debug::DebugPanel* panel_ = nullptr;
    ISounds* sounds_ = nullptr;
    IVibrations* vibrations_ = nullptr;
};

}  // namespace gb::sound
