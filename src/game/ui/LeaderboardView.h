#pragma once
#include <memory>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "game/ui/LeaderboardPlace.h"
#include "game/ui/PlacementColorScheme.h"

namespace gb::combat {
class Character;
}
namespace gb::spawning {
class ICharacterPlacement;
}

namespace gb::ui {

// The places of the finished battle, best first; the player's row stands out in its own
// colours and, below the top, wider.
class LeaderboardView : public engine::scene::Behaviour {
public:
    std::vector<engine::scene::Ref<LeaderboardPlace>> leaderboardPlaces;
    PlacementColorScheme playerScheme;
    PlacementColorScheme botScheme;
    float playerAdditionalWidth = 150;

    void Inject(engine::di::Injector& in) override;
    void Start() override;
    // Fills the rows from a ranking, best first.
    void Show(const std::vector<std::shared_ptr<const combat::Character>>& placement);

    template <class V>
    static void Reflect(V& v) {
        v("leaderboardPlaces", &LeaderboardView::leaderboardPlaces);
        v("playerScheme", &LeaderboardView::playerScheme);
        v("botScheme", &LeaderboardView::botScheme);
        v("playerAdditionalWidth", &LeaderboardView::playerAdditionalWidth);
    }

private:
    spawning::ICharacterPlacement* placement_ = nullptr;
};

}  // namespace gb::ui
