#pragma once
#include <SDL.h>

#include <functional>

struct ImGuiContext;

namespace gb::engine::app {

// Dear ImGui on an SDL window with an OpenGL context: feeds it the window's events and
// draws the widgets that a build function makes over the finished frame.
class SdlImGui {
public:
    // `glslVersion` is the shader version line of the context ("#version 330 core", "#version 300 es");
    // `uiScale` enlarges the font and widgets on dense screens.
    SdlImGui(SDL_Window* window, SDL_GLContext context, const char* glslVersion, float uiScale);
    ~SdlImGui();
    SdlImGui(const SdlImGui&) = delete;
    SdlImGui& operator=(const SdlImGui&) = delete;

    // Passes the event on; true when the GUI keeps it (the pointer is over a panel, a field has focus).
    bool ProcessEvent(const SDL_Event& event);
    // One GUI frame over what was drawn; no frame at all while `open` is false.
    void Draw(const std::function<void()>& build, bool open);

private:
    ImGuiContext* context_;
    bool drawn_ = false;  // the last frame showed the GUI, so it owns the pointer it captured
};

}  // namespace gb::engine::app
