/*
 * Writes the level label once, in Start, from the provider's current level number; later level
 * changes do not reach it.
 */
#include "game/ui/CurrentLevelDescription.h"

#include "engine/di/Container.h"
#include "game/levels/ILevelProvider.h"
#include "game/ui/FormattedLabel.h"

namespace gb::ui {

void CurrentLevelDescription::Inject(engine::di::Injector& in) {
    in(levelProvider_);
}

void CurrentLevelDescription::Start() {
    if (auto* label = description.get())
        label->SetText(FormattedLabel::Apply(formattedString, std::to_string(levelProvider_->CurrentLevelNumber())));
}

}  // namespace gb::ui
