#pragma once
#include <string>

#include "engine/scene/Behaviour.h"
#include "game/spawning/DeathWatch.h"

namespace gb::engine::di {
class Container;
}
namespace gb::spawning {
class ICharacterViewsProvider;
}

namespace gb::hintarrows {

// Gives every bot of the battle an edge arrow when the battle's interface comes up; a bot's
// arrow goes when the bot dies, and all of them with the interface.
class HintArrowManager : public engine::scene::Behaviour {
public:
    std::string arrowPrefab = "Prefabs/Hints/HintArrow";

    template <class V>
    static void Reflect(V& v) {
        v("arrowPrefab", &HintArrowManager::arrowPrefab);
    }

    void Inject(engine::di::Injector& in) override;
    void Start() override;
    void OnDestroy() override;

private:
    spawning::ICharacterViewsProvider* characterViews_ = nullptr;
    engine::di::Container* container_ = nullptr;
    spawning::DeathWatch deaths_;
};

}  // namespace gb::hintarrows
