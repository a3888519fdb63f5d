#pragma once
#include "engine/scene/Ref.h"
#include "game/arena/ILevelViewProvider.h"

namespace gb::engine::di {
class Container;
class Injector;
}  // namespace gb::engine::di

namespace gb::arena {

// Finds the level view on the arena instance of the game scene's PrefabLevelParent.
class LevelViewProvider : public ILevelViewProvider {
public:
    void Inject(engine::di::Injector& in);

    void FindLevelView() override;
    LevelView* Level() const override;

private:
    // The parent lives in the game scene, which may come and go while this service stays: it
    // is resolved anew at each search.
    engine::di::Container* container_ = nullptr;
    engine::scene::Ref<LevelView> level_;
};

}  // namespace gb::arena
