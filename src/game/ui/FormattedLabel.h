#pragma once
#include <string>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Text.h"

namespace gb::ui {

// A label that shows a value through a format with one "{0}" placeholder ("Level {0}"). A
// format that does not take one value is said once and the bare value is shown.
class FormattedLabel : public engine::scene::Behaviour {
public:
    engine::scene::Ref<engine::ui::Text> textPlaceholder;
    std::string format = "{0}";
    std::string Text;

    void UpdateView();
    void SetString(std::string value) {
        Text = std::move(value);
        UpdateView();
    }
    // `format` with `value` in its placeholder; the bare value, with an error line naming the
    // format, when they do not fit.
    static std::string Apply(const std::string& format, const std::string& value);

    template <class V>
    static void Reflect(V& v) {
        v("textPlaceholder", &FormattedLabel::textPlaceholder);
        v("format", &FormattedLabel::format);
        v("Text", &FormattedLabel::Text);
    }
};

}  // namespace gb::ui
