#pragma once
#include <string>

#include "engine/scene/Ref.h"
#include "game/tools/InjectableView.h"

namespace gb::craftingroom {

class CraftingScene;

// Where the crafting room is made when the player comes home and removed when a level starts.
class EntryScenesParent : public tools::InjectableView<EntryScenesParent> {
public:
    std::string craftingScene = "Prefabs/Crafting/CraftingScene";

    template <class V>
    static void Reflect(V& v) {
        v("craftingScene", &EntryScenesParent::craftingScene);
    }

    void Inject(engine::di::Injector& in) override;

    // A room already there is replaced.
    void SpawnCraftingScene();
    void TryCleanUp();
    CraftingScene* InstantiatedScene() const;

private:
    engine::di::Container* container_ = nullptr;
    engine::scene::Ref<CraftingScene> instantiatedScene_;
};

}  // namespace gb::craftingroom
