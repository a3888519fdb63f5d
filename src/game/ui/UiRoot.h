#pragma once
#include <string>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "game/ui/UiRootType.h"

namespace gb::ui {

class UiBackground;

// A canvas that receives windows: ordinary windows under `windowsParent`, pop-ups under
// `popUpsParent` (both default to the root's own object), with backgrounds made from the `back`
// template.
class UiRoot : public engine::scene::Behaviour {
public:
    engine::scene::Ref<engine::scene::GameObject> windowsParent;
    engine::scene::Ref<engine::scene::GameObject> popUpsParent;
    UiRootType type = UiRootType::Local;
    std::string back = "UI/UiBackground";  // template path

    UiRootType Type() const { return type; }
    engine::scene::Transform& WindowsParent() const;
    engine::scene::Transform& PopUpsParent() const;
    // A new background under `parent`, or nullptr (with an error line) when the template is
    // missing or carries no UiBackground.
    UiBackground* SpawnBackground(engine::scene::Transform& parent) const;

    template <class V>
    static void Reflect(V& v) {
        v("windowsParent", &UiRoot::windowsParent);
        v("popUpsParent", &UiRoot::popUpsParent);
        v("type", &UiRoot::type);
        v("back", &UiRoot::back);
    }
};

}  // namespace gb::ui
