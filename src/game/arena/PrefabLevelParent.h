#pragma once
#include <memory>
#include <optional>

#include "engine/scene/Ref.h"
#include "game/levels/ILevelStateProvider.h"
#include "game/levels/Level.h"
#include "game/tools/InjectableView.h"

namespace gb::arena {

class PrefabArea;
class PrefabAreaFactory;

// The game scene's host of the arena instance. An arena that was only prepared is kept for the
// next level on the same arena; one that has hosted a fight (the level state reached Started)
// is always rebuilt.
class PrefabLevelParent : public tools::InjectableView<PrefabLevelParent> {
public:
    // Rebuild the arena for every level, even when it could be kept.
    bool forceRecreateLevel = false;

    template <class V>
    static void Reflect(V& v) {
        v("forceRecreateLevel", &PrefabLevelParent::forceRecreateLevel);
    }

    void Inject(engine::di::Injector& in) override;
    void Start() override;
    void OnDestroy() override;

    // Keeps the current instance when it is live, of the level's area, and unused; otherwise
    // builds a new one under this object. When building fails the current instance stays.
    void SetLevel(const levels::Level& level);
    // Destroys the current instance, if any.
    void TryCleanUp();

    // The current instance, or nullptr.
    PrefabArea* AreaInstance() const { return areaInstance_.get(); }
    bool IsAreaInstanceUsed() const { return isAreaInstanceUsed_; }

private:
    bool MustRebuildFor(const levels::Level& level) const;

    // Shared so that it is still there to unsubscribe from when the scene goes after the services.
    std::shared_ptr<levels::ILevelStateProvider> levelStateProvider_;
    PrefabAreaFactory* areaFactory_ = nullptr;
    std::optional<levels::ILevelStateProvider::SubscriptionId> subscription_;
    engine::scene::Ref<PrefabArea> areaInstance_;
    bool isAreaInstanceUsed_ = false;
};

}  // namespace gb::arena
