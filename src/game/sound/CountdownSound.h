#pragma once
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "game/tools/Event.h"

namespace gb::engine::di {
class Injector;
}
namespace gb::ui {
class CountDownView;
}

namespace gb::sound {

class GearbrawlGameSounds;

// Ticks with each number of the countdown on the same object, and sounds the start.
class CountdownSound : public engine::scene::Behaviour {
public:
    template <class V>
    static void Reflect(V&) {}

    void Inject(engine::di::Injector& in) override;
    void Awake() override;
    void OnDestroy() override;

private:
    GearbrawlGameSounds* gameSounds_ = nullptr;
    engine::scene::Ref<ui::CountDownView> countdown_;
    tools::Event<std::size_t, bool>::Token token_ = 0;
};

}  // namespace gb::sound
