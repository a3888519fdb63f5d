/*
 * Fills a fixed set of rows from the character ranking when the view starts. Rows beyond the end
 * of the ranking are hidden, and characters beyond the last row are not shown.
 */
#include "game/ui/LeaderboardView.h"

#include "engine/core/Log.h"
#include "engine/di/Container.h"
#include "engine/scene/GameObject.h"
#include "game/combat/Character.h"
#include "game/spawning/ICharacterPlacement.h"

namespace gb::ui {

void LeaderboardView::Inject(engine::di::Injector& in) {
    // The ranking may be absent, and Start then hides the rows by showing an empty one.
    in.Optional()(placement_);
}

void LeaderboardView::Start() {
    if (!placement_) {
        engine::core::Log::Info("The leaderboard has no ranking to show");
        Show({});
        return;
    }
    Show(placement_->GetCharacterPlacement());
}

void LeaderboardView::Show(const std::vector<std::shared_ptr<const combat::Character>>& placement) {
    for (std::size_t i = 0; i < leaderboardPlaces.size(); ++i) {
        LeaderboardPlace* row = leaderboardPlaces[i].get();
        // An unset row still uses up its rank: the character at that index is skipped, not moved
        // to the next row.
        if (!row) continue;
        // With 5 rows and 3 characters, rows 3 and 4 get null and are switched off.
        const combat::Character* character = i < placement.size() ? placement[i].get() : nullptr;
        row->gameObject().SetActive(character != nullptr);
        if (!character) continue;
        const bool player = character->IsPlayer();
        const PlacementColorScheme& scheme = player ? playerScheme : botScheme;
        if (auto* label = row->nameLabel.get()) {
            label->SetText(character->Name());
            label->color = scheme.name;
        }
        if (auto* line = row->line.get()) line->color = scheme.line;
        if (auto* background = row->background.get(); background && player && i != 0)
            background->sizeDelta.x += playerAdditionalWidth;
    }
}

}  // namespace gb::ui
