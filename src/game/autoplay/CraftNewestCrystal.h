#pragma once
#include <string>

#include "engine/scene/Ref.h"
#include "game/autoplay/IHomeStrategy.h"
#include "game/autoplay/StartLevelFromHome.h"

namespace gb::engine::app {
class Engine;
}
namespace gb::engine::di {
class Container;
class Injector;
}  // namespace gb::engine::di
namespace gb::crafting {
class ICrystalLevelProvider;
}
namespace gb::craftingroom {
class CraftingScene;
}

namespace gb::autoplay {

// At home it crafts the newest crystal the player owns, tapping the crystal and then the crafting
// area the way a finger does; the end of the crafting presentation starts the next level. The
// newest crystal is the one the latest level grants. With no crystal owned there is nothing to
// craft, and it presses START.
class CraftNewestCrystal : public IHomeStrategy {
public:
    // A step that has not come about in this many frames at home (a tap that did not land, a
    // craft that never ended) is given up, and the level is started with the car the player has.
    static constexpr int kFramesPerStep = 1200;

    void Inject(engine::di::Injector& in);
    bool ActAtHome(ui::UiTapper& tapper) override;

    // The newest of the room's owned crystals, or empty when it owns none.
    std::string CrystalToCraft(const craftingroom::CraftingScene& room) const;

private:
    enum class Step { Choosing, PuttingOnBench, Crafting, Started };

    void Begin(Step step);
    bool GiveUp(ui::UiTapper& tapper, const char* why);

    engine::app::Engine* engine_ = nullptr;
    engine::di::Container* container_ = nullptr;
    crafting::ICrystalLevelProvider* crystalLevels_ = nullptr;
    StartLevelFromHome start_;
    engine::scene::Ref<craftingroom::CraftingScene> room_;
    Step step_ = Step::Choosing;
    int stepStartFrame_ = 0;
};

}  // namespace gb::autoplay
