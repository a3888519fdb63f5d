#include "game/arena/PrefabLevelParent.h"

#include "engine/core/Error.h"
#include "engine/di/Container.h"
#include "engine/scene/World.h"
#include "game/arena/PrefabArea.h"
#include "game/arena/PrefabAreaFactory.h"

namespace gb::arena {
using levels::LevelState;

void PrefabLevelParent::Inject(engine::di::Injector& in) {
    InjectableView::Inject(in);
    // Optional, so that the game scene still loads where the level module is not installed.
    in.Optional()(levelStateProvider_).Optional()(areaFactory_);
}

void PrefabLevelParent::Start() {
    if (!levelStateProvider_) return;
    subscription_ = levelStateProvider_->SubscribeLevelStateChanged([this](LevelState, LevelState to) {
        if (to == LevelState::Started) isAreaInstanceUsed_ = true;
    });
}

void PrefabLevelParent::OnDestroy() {
    if (subscription_) levelStateProvider_->UnsubscribeLevelStateChanged(*subscription_);
    subscription_.reset();
}

void PrefabLevelParent::SetLevel(const levels::Level& level) {
    if (!level.AreaPrefab) throw ArgumentError("Level " + std::to_string(level.LevelNumber) + " has no arena template");
    if (!areaFactory_) throw InvalidOperationError("Arenas cannot be built: the level module is not installed");
    if (!MustRebuildFor(level)) return;
    // Built before the old one goes, so that a template that fails leaves the current arena in place.
    PrefabArea& created = areaFactory_->Create(*level.AreaPrefab, transform());
    TryCleanUp();
    areaInstance_ = &created;
    isAreaInstanceUsed_ = false;
}

void PrefabLevelParent::TryCleanUp() {
    if (PrefabArea* instance = areaInstance_.get()) gameObject().world().Destroy(instance->gameObject());
    // Destruction waits for the end of the stage; the instance is gone for this parent at once.
    areaInstance_.Reset();
}

bool PrefabLevelParent::MustRebuildFor(const levels::Level& level) const {
    PrefabArea* instance = areaInstance_.get();
    return !instance || forceRecreateLevel || isAreaInstanceUsed_ ||
           PrefabArea::AreaIdOf(*level.AreaPrefab) != instance->areaId;
}

}  // namespace gb::arena
