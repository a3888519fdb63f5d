#pragma once
#include "engine/scene/Ref.h"
#include "engine/ui/Text.h"
#include "game/ui/InfoPopUpOptions.h"
#include "game/ui/Window.h"

namespace gb::ui {

// A short message that closes itself after `lifetime` real seconds. The same message twice at
// once shows only the first.
class InfoPopUp : public Window<InfoPopUpOptions> {
public:
    engine::scene::Ref<engine::ui::Text> text;
    float lifetime = 3;

    bool IsPopup() const override { return true; }
    void Prepare() override;

    template <class V>
    static void Reflect(V& v) {
        Window<>::Reflect(v);
        v("text", &InfoPopUp::text);
        v("lifetime", &InfoPopUp::lifetime);
    }
};

}  // namespace gb::ui
