/*
 * Remembers the LevelView of the current arena and hands it out until the next search. A search
 * goes from the container to the PrefabLevelParent, on to its area instance, and then to the
 * LevelView on that instance's object.
 */
#include "game/arena/LevelViewProvider.h"

#include "engine/core/Error.h"
#include "engine/di/Container.h"
#include "game/arena/LevelView.h"
#include "game/arena/PrefabArea.h"
#include "game/arena/PrefabLevelParent.h"

namespace gb::arena {

void LevelViewProvider::Inject(engine::di::Injector& in) { in(container_); }

void LevelViewProvider::FindLevelView() {
    // Cleared first, so that a search that throws leaves Level() at nullptr instead of at the view
    // of an earlier arena.
    level_.Reset();
    auto* parent = container_->TryResolve<PrefabLevelParent>();
    PrefabArea* area = parent ? parent->AreaInstance() : nullptr;
    if (!area) throw InvalidOperationError("There is no arena instance to find the level view in");
    auto* view = area->gameObject().GetComponent<LevelView>();
    if (!view) throw InvalidOperationError("Area " + area->areaId + " has no LevelView");
    level_ = view;
}

LevelView* LevelViewProvider::Level() const { return level_.get(); }

}  // namespace gb::arena
