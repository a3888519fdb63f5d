/*
 * Drives a window's transitions through its fader: each one changes state at once and leaves its
 * last steps to a callback given to the fade. The callbacks hold a Ref and test it, because the
 * window may be destroyed before they run, or by an event handler inside them. Awake puts the
 * window in its world's WindowList, which is how it is found by name.
 */
#include "game/ui/Window.h"

#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiLayout.h"
#include "game/ui/DefaultFader.h"
#include "game/ui/WindowList.h"

namespace gb::ui {
using engine::scene::Ref;

void Window<void>::Awake() {
    Fader();
    WindowList::Of(gameObject().world()).Add(*this);
}

// The result is cached, so the component search is not repeated and a default is added at most
// once. Since it looks the fader up on demand, it does not depend on Awake having run.
UiFader& Window<void>::Fader() {
    if (!fader_) fader_ = gameObject().GetComponent<UiFader>();
    if (!fader_) fader_ = &gameObject().AddComponent<DefaultFader>();
    return *fader_;
}

std::string Window<void>::Describe() const {
    // Applied to a reference to a polymorphic object, typeid gives the derived class, so the log
    // names the actual window.
    const Window<void>& self = *this;
    return gameObject().name() + " (" + TypeNameOf(typeid(self)) + ")";
}

void Window<void>::Show() {
    if (!gameObject().activeSelf()) gameObject().SetActive(true);
    Opening.Invoke();
    Ref<Window<void>> self(this);
    Fader().FadeIn([self] {
        if (!self) return;
        self->SetIsHidden(false);
        self->Opened.Invoke();
        // Tested again because an Opened handler may have destroyed the window.
        if (self) self->OnWindowOpened();
    });
}

void Window<void>::Hide() {
    SetIsHidden(true);
    Ref<Window<void>> self(this);
    Fader().FadeOut([self] {
        if (self) self->gameObject().SetActive(false);
    });
}

void Window<void>::Close() {
    // closing_ is never reset, so a second Close, even one made from BeforeClosing or a Closing
    // handler, stops here and the closing events are raised once.
    if (IsStatic() || IsDestroyed() || gameObject().IsDestroyed() || closing_) return;
    closing_ = true;
    BeforeClosing();
    Closing.Invoke();
    Ref<Window<void>> self(this);
    Fader().FadeOut([self] {
        if (!self) return;
        self->Closed.Invoke();
        if (self) self->gameObject().world().Destroy(self->gameObject());
    });
}

void Window<void>::ShowWithOptions(std::shared_ptr<IWindowOptions>) {
    engine::core::Log::Error(Format("Window {0} can not parse any options, use Window<T> instead", Describe()));
}

void Window<void>::AnchorToPoint(const glm::vec3& anchor) {
    auto* camera = engine::render::Camera::Main(gameObject().world());
    auto* rect = gameObject().GetComponent<engine::ui::RectTransform>();
    auto* parent = transform().parent();
    // The search starts at the parent, so a canvas on the window itself is not used. If a piece is
    // missing or the point has no local position, the window stays where it was.
    auto* canvas = parent ? parent->gameObject().GetComponentInParent<engine::ui::Canvas>() : nullptr;
    if (!camera || !rect || !canvas) return;
    glm::vec3 screen = camera->WorldToScreenPoint(anchor);
    auto local = engine::ui::UiLayout::Resolve(canvas->gameObject()).ScreenToLocal({screen.x, screen.y});
    if (local) rect->anchoredPosition = *local;
}

}  // namespace gb::ui
