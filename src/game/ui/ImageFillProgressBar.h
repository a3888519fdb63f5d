/*
 * Passes the bar's normalized value straight to an image's fill amount, while ProgressBar supplies
 * the value and its own reflected fields.
 */
#pragma once
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"
#include "game/ui/ProgressBar.h"

namespace gb::ui {

// A progress bar drawn as a filled image.
class ImageFillProgressBar : public ProgressBar {
public:
    engine::scene::Ref<engine::ui::Image> fillImage;

    template <class V>
    static void Reflect(V& v) {
        ProgressBar::Reflect(v);
        v("fillImage", &ImageFillProgressBar::fillImage);
    }

protected:
    // The value is not clamped here, and without an image the call does nothing.
    void UpdateView(float normalizedViewValue) override {
        if (auto* image = fillImage.get()) image->fillAmount = normalizedViewValue;
    }
};

}  // namespace gb::ui
