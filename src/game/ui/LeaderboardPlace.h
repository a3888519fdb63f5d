/*
 * Holds the parts of a row for LeaderboardView to fill and colour, with no behaviour of its own.
 */
#pragma once
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace gb::ui {

// One row of the leaderboard.
class LeaderboardPlace : public engine::scene::Behaviour {
public:
    engine::scene::Ref<engine::ui::Text> nameLabel;
    // Takes the line colour of the player's or the bots' scheme.
    engine::scene::Ref<engine::ui::Image> line;
    // Widened by LeaderboardView for the player's row, except in first place.
    engine::scene::Ref<engine::ui::RectTransform> background;

    template <class V>
    static void Reflect(V& v) {
        v("nameLabel", &LeaderboardPlace::nameLabel);
        v("line", &LeaderboardPlace::line);
        v("background", &LeaderboardPlace::background);
    }
};

}  // namespace gb::ui
