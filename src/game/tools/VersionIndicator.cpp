/*
 * Sets the label once, on Awake, so a later change of prefix does not show; without a Text
 * component nothing happens.
 */
#include "game/tools/VersionIndicator.h"

#include "engine/app/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"

namespace gb::tools {

void VersionIndicator::Awake() {
    if (auto* label = gameObject().GetComponent<engine::ui::Text>())
        label->SetText(prefix + engine::app::Engine::Of(gameObject()).info().version);
}

}  // namespace gb::tools
