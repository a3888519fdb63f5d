#pragma once
#include <string>

#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

namespace gb::ui {

// A placeholder that shows one icon: an icon template (shapes drawn by the UI) built as its
// only child and stretched over it. An icon that cannot be built shows the null icon instead.
class IconView : public engine::scene::Behaviour {
public:
    std::string icon;  // shown on the first frame when set in the template

    void Start() override;
    // Replaces the shown icon; empty shows nothing.
    void Show(const std::string& iconTemplate);
    const std::string& Shown() const { return shown_; }

    template <class V>
    static void Reflect(V& v) {
        v("icon", &IconView::icon);
    }

private:
    bool Build(const std::string& iconTemplate);

    engine::scene::Ref<engine::scene::GameObject> built_;
    std::string shown_;
};

}  // namespace gb::ui
