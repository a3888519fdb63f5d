#pragma once
#include <glm/vec3.hpp>
#include <memory>
#include <string>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/TypeName.h"
#include "game/tools/Event.h"
#include "game/ui/IWindowOptions.h"
#include "game/ui/UiElement.h"
#include "game/ui/UiFader.h"

namespace gb::ui {

// A full-screen panel or a pop-up. `Window<>` is the base of every window; `Window<TOptions>`
// is a window opened with options of class TOptions.
template <class TOptions = void>
class Window;

// A window's life: Show activates it, tells Opening and fades it in; when the fade ends it is
// open (Opened, then OnWindowOpened). Hide fades it out and deactivates it; Show brings it back.
// Close (ignored by static windows) runs BeforeClosing, tells Closing and fades it out; then
// Closed and the object is destroyed. A derived window overrides the four flags to change how it
// is placed and backed.
template <>
class Window<void> : public UiElement {
public:
    // A background goes behind this window even when the caller did not ask for one.
    bool showBackground = false;
    tools::Event<> Opening, Opened, Closing, Closed;

    bool ShowBack() const { return showBackground; }
    // The fader on the window's object, or a DefaultFader added when it has none.
    UiFader& Fader();

    virtual bool CloseOnBackgroundClick() const { return false; }
    virtual bool TransparentBack() const { return false; }
    virtual bool IsStatic() const { return false; }
    virtual bool IsPopup() const { return false; }
    virtual void OnWindowOpened() {}
    virtual void Hide();
    virtual void BeforeClosing() {}
    // Only windows with options take them: this one logs an error and stays hidden.
    virtual void ShowWithOptions(std::shared_ptr<IWindowOptions> options);

    void Show();
    void Close();
    bool IsClosing() const { return closing_; }
    // Places the window over a world point: projected by the main camera, in the parent canvas.
    void AnchorToPoint(const glm::vec3& anchor);

    void Awake() override;

    // "Name (Class)": how log lines name a window.
    std::string Describe() const;

    template <class V>
    static void Reflect(V& v) {
        v("showBackground", &Window::showBackground);
    }

private:
    UiFader* fader_ = nullptr;
    bool closing_ = false;
};

// A window that fills its contents from options. Shown with options of the right class, it keeps
// them in Options(), shows itself, then Prepare()s (while the fade-in runs); with no options at
// all it uses DefaultOptions(); with options of another class it logs an error and stays hidden.
template <class TOptions>
class Window : public Window<void> {
public:
    const std::shared_ptr<TOptions>& Options() const { return options_; }

    virtual std::shared_ptr<TOptions> DefaultOptions() const { return std::make_shared<TOptions>(); }
    virtual bool ViewModelRequired() const { return true; }
    virtual void Prepare() = 0;

    void ShowWithOptions(std::shared_ptr<IWindowOptions> options) override {
        std::shared_ptr<TOptions> typed;
        if (!TryGetTypedOptions(std::move(options), typed)) return;
        options_ = std::move(typed);
        Show();
        Prepare();
    }

    bool TryGetTypedOptions(std::shared_ptr<IWindowOptions> options, std::shared_ptr<TOptions>& typed) {
        if (!options) options = DefaultOptions();
        typed = std::dynamic_pointer_cast<TOptions>(options);
        if (typed) return true;
        std::string given = "null";  // a DefaultOptions override that made nothing
        if (options) {
            const IWindowOptions& object = *options;
            given = TypeNameOf(typeid(object));
        }
        engine::core::Log::Error(Format("Error while opening window {0}: options must have type {1} but have {2}",
                                        Describe(), TypeName<TOptions>(), given));
        return false;
    }

private:
    std::shared_ptr<TOptions> options_;
};

}  // namespace gb::ui
