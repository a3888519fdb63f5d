#pragma once
#include <glm/vec4.hpp>

namespace gb::ui {

// The colours of one kind of leaderboard row.
struct PlacementColorScheme {
    glm::vec4 line{1, 1, 1, 1};
    glm::vec4 name{1, 1, 1, 1};

    template <class V>
    static void Reflect(V& v) {
        v("line", &PlacementColorScheme::line);
        v("name", &PlacementColorScheme::name);
    }
};

}  // namespace gb::ui
