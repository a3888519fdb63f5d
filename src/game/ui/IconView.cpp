/*
 * Swaps the icon child under this object: Show destroys the old one, and Build instantiates the
 * new one and records its name. When that fails, Show tries the null icon.
 */
#include "game/ui/IconView.h"

#include "engine/core/Log.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Resources.h"
#include "engine/scene/World.h"
#include "game/ui/Icons.h"

namespace gb::ui {

void IconView::Start() {
    // An icon already put up through Show wins over the one set in the template.
    if (!icon.empty() && shown_.empty()) Show(icon);
}

void IconView::Show(const std::string& iconTemplate) {
    // After a fallback shown_ holds the null icon's name, so asking again for the missing icon
    // tries to build it again.
    if (iconTemplate == shown_ && (built_ || iconTemplate.empty())) return;
    if (built_) gameObject().world().Destroy(*built_);
    built_.Reset();
    shown_.clear();
    if (iconTemplate.empty() || Build(iconTemplate)) return;
    engine::core::Log::Error("The icon " + iconTemplate + " is missing");
    const std::string fallback = Icons::NullImage();
    // When the null icon itself has just failed, it is not tried a second time.
    if (!fallback.empty() && fallback != iconTemplate) Build(fallback);
}

bool IconView::Build(const std::string& iconTemplate) {
    auto source = engine::scene::Resources::LoadTemplate(iconTemplate);
    if (!source) return false;
    engine::scene::InstantiateOptions options;
    options.parent = &transform();
    try {
        built_ = &engine::scene::Instantiate(*source, options);
    } catch (const std::exception& e) {
        engine::core::Log::Error("The icon " + iconTemplate + " cannot be built: " + e.what());
        return false;
    }
    shown_ = iconTemplate;
    return true;
}

}  // namespace gb::ui
