/*
 * Holds at most one crafting room: spawning first removes the current one, then instantiates the
 * template under this object through the container.
 */
#include "game/craftingroom/EntryScenesParent.h"

#include "engine/core/Error.h"
#include "engine/di/Container.h"
#include "engine/scene/Resources.h"
#include "game/craftingroom/CraftingScene.h"
#include "game/craftingroom/RoomWorld.h"

namespace gb::craftingroom {

void EntryScenesParent::Inject(engine::di::Injector& in) {
    InjectableView::Inject(in);
    in(container_);
}

void EntryScenesParent::SpawnCraftingScene() {
    // This comes before loading, so when the template is missing the old room is gone too and
    // InstantiatedScene gives null.
    TryCleanUp();
    auto source = engine::scene::Resources::LoadTemplate(craftingScene);
    if (!source) throw InvalidOperationError("The crafting room template " + craftingScene + " is missing");
    engine::scene::InstantiateOptions options;
    options.parent = &transform();
    auto& room = container_->InstantiatePrefab(*source, options);
    instantiatedScene_ = room.GetComponent<CraftingScene>();
    if (!instantiatedScene_) {
        // Without a CraftingScene no reference to the new object would be kept, so it is destroyed
        // before the throw.
        DestroyRoomObject(room);
        throw InvalidOperationError("The crafting room template " + craftingScene +
                                    " has no CraftingScene on its root");
    }
}

CraftingScene* EntryScenesParent::InstantiatedScene() const {
    return instantiatedScene_.get();
}

void EntryScenesParent::TryCleanUp() {
    if (instantiatedScene_) DestroyRoomObject(instantiatedScene_->gameObject());
    // Destruction waits for the end of the frame stage; clearing the reference makes
    // InstantiatedScene report null right away.
    instantiatedScene_ = nullptr;
}

}  // namespace gb::craftingroom
