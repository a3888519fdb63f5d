#pragma once
#include <SDL.h>

#include <functional>
#include <memory>
#include <string>

#include "engine/app/Platform.h"
#include "engine/app/SdlImGui.h"
#include "engine/app/SdlPointerInput.h"

namespace gb::engine::app {

// The desktop (and later Android) platform on SDL2: one window with an OpenGL 3.3 core
// context (GLES 3.0 where desktop GL is missing), mouse and touch as the pointer, pause
// and quit notifications, the display's size, DPI and safe area, pacing to the target
// frame rate, and the debug GUI over the frame (F1 or a three-finger tap).
class SdlPlatform : public Platform {
public:
    struct Options {
        int width = 540;  // portrait, in screen coordinates
        int height = 960;
        std::string title = "Gearbrawl";
        // Draws without a window anyone sees (screenshots of headless runs): SDL's offscreen
        // driver where it works, else a hidden window.
        bool offscreen = false;
        bool vsync = true;
    };

    // Opens the window and its GL context; nullptr with the reason in `error` when no
    // display or no suitable GL can be had.
    static std::unique_ptr<SdlPlatform> Create(const Options& options, std::string& error);
    ~SdlPlatform() override;

    bool PumpEvents() override;
    void Present() override;
    bool IsHeadless() const override { return false; }
    void Attach(Engine& engine) override;
    bool HasGraphics() const override { return true; }
    void SetDebugGui(std::function<void()> build) override { debugGui_ = std::move(build); }
    bool IsDebugGuiOpen() const override { return debugGuiOpen_; }
    void SetDebugGuiOpen(bool open) override { debugGuiOpen_ = open; }
    std::vector<std::pair<std::string, std::string>> DeviceFacts() const override;

    // False on SDL's offscreen and dummy drivers: nothing is shown to anyone.
    bool HasDisplay() const;
    // The shader version line every shader of this context starts with.
    const char* GlslVersion() const { return gles_ ? "#version 300 es" : "#version 330 core"; }
    SDL_Window* window() const { return window_; }
    glm::ivec2 drawableSize() const;

private:
    SdlPlatform() = default;
    void HandleEvent(const SDL_Event& event);
    void HandleWindowEvent(const SDL_WindowEvent& event);
    void SetPaused(bool paused);
    void RefreshSurface();

    SDL_Window* window_ = nullptr;
    SDL_GLContext context_ = nullptr;
    bool gles_ = false;
    std::unique_ptr<SdlImGui> imgui_;
    std::function<void()> debugGui_;
    bool debugGuiOpen_ = false;
    SdlPointerInput pointer_;
    Engine* engine_ = nullptr;
    bool quit_ = false;
    bool paused_ = false;
};

}  // namespace gb::engine::app
