/*
 * Answers an element's placement by having UiLayout resolve its object afresh on each call.
 */
#include "engine/ui/RectTransform.h"

#include "engine/ui/UiLayout.h"

namespace gb::engine::ui {

UiPlacement RectTransform::Placement() const {
    return UiLayout::Resolve(gameObject());
}

}  // namespace gb::engine::ui
