/*
 * Hands the manager and the arrow view to the component registry; another behaviour of this module
 * would need its own line here.
 */
#include "game/hintarrows/RegisterHintArrowComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "game/hintarrows/HintArrowManager.h"
#include "game/hintarrows/HintArrowView.h"

namespace gb::hintarrows {

void RegisterHintArrowComponents() {
    engine::scene::ComponentRegistry::Register<HintArrowManager>();
    engine::scene::ComponentRegistry::Register<HintArrowView>();
}

}  // namespace gb::hintarrows
