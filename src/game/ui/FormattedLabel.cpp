/*
 * Formats the stored value into the text component and falls back to the bare value when
 * formatting throws.
 */
#include "game/ui/FormattedLabel.h"

#include <exception>

#include "engine/core/Format.h"
#include "engine/core/Log.h"

namespace gb::ui {

std::string FormattedLabel::Apply(const std::string& format, const std::string& value) {
    try {
        return Format(format, value);
    } catch (const std::exception& e) {
        engine::core::Log::Error("The label format \"" + format + "\" does not fit one value: " + e.what());
        return value;
    }
}

void FormattedLabel::UpdateView() {
    // Without a text component nothing is formatted, so a bad format logs no error either.
    if (auto* label = textPlaceholder.get()) label->SetText(Apply(format, Text));
}

}  // namespace gb::ui
