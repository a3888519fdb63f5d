/*
 * By default every point passed in counts as a hit.
 */
#include "engine/ui/Graphic.h"

namespace gb::engine::ui {

bool Graphic::HitsLocal(glm::vec2, glm::vec2, glm::vec2) const {
    return true;
}

}  // namespace gb::engine::ui
