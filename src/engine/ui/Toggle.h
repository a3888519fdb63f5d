#pragma once
#include "engine/scene/Ref.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/IPointerClickHandler.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace gb::engine::ui {

// An on/off control: a click flips isOn and tells onValueChanged; `graphic` (the check mark) is
// enabled exactly while it is on.
class Toggle : public Selectable, public IPointerClickHandler {
public:
    scene::Ref<Graphic> graphic;
    UiEvent<bool> onValueChanged;

    bool isOn() const { return isOn_; }
    // Sets the state; onValueChanged hears of a change only.
    void SetIsOn(bool value);
    void SetIsOnWithoutNotify(bool value);

    void Awake() override;
    void OnPointerClick(const PointerEventData& eventData) override;

    template <class V>
    static void Reflect(V& v) {
        Selectable::Reflect(v);
        v("isOn", &Toggle::isOn_);
        v("graphic", &Toggle::graphic);
    }

private:
    void ShowState();
    bool isOn_ = true;
};

}  // namespace gb::engine::ui
