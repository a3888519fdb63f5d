/*
 * Opens an SDL window with an OpenGL context and connects it to an engine. Create makes both, and
 * Attach then supplies the engine that receives input, pauses and screen facts. PumpEvents drains
 * SDL's queue through HandleEvent, which offers events to the GUI before keyboard and pointer.
 * Present draws the GUI over the frame and swaps.
 */
#include "engine/app/SdlPlatform.h"

#include <cstring>

#include "engine/app/Engine.h"
#include "engine/app/SdlKeyboardInput.h"
#include "engine/core/Log.h"

namespace gb::engine::app {
namespace {
constexpr Uint32 kSubsystems = SDL_INIT_VIDEO | SDL_INIT_EVENTS;
constexpr int kTapFingersForDebugGui = 3;

// Asks for a context of one kind; true when the window got one.
bool MakeContext(SDL_Window* window, bool gles, SDL_GLContext& context) {
    // SDL keeps these attributes between attempts, so each try sets all three; otherwise the GLES
    // try would inherit the desktop profile and version.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, gles ? SDL_GL_CONTEXT_PROFILE_ES : SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, gles ? 0 : 3);
    context = SDL_GL_CreateContext(window);
    return context != nullptr;
}

// Needs a current context. A missing function or a null result becomes an empty string.
std::string GlString(unsigned name) {
    using GetString = const unsigned char* (*)(unsigned);
    auto get = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const unsigned char* text = get ? get(name) : nullptr;
    return text ? reinterpret_cast<const char*>(text) : "";
}
constexpr unsigned kGlVendor = 0x1F00, kGlRenderer = 0x1F01, kGlVersion = 0x1F02;

}  // namespace

std::unique_ptr<SdlPlatform> SdlPlatform::Create(const Options& options, std::string& error) {
    if (options.width <= 0 || options.height <= 0) {
        error = "the window size must be positive";
        return nullptr;
    }
    bool started = false;
    if (options.offscreen) {
        // The hint covers only this one start. It is reset at once so that, if the offscreen
        // driver fails, the second try below uses the default driver, with the window still
        // hidden.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
        started = SDL_InitSubSystem(kSubsystems) == 0;
        SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    }
    if (!started && SDL_InitSubSystem(kSubsystems) != 0) {
        error = std::string("SDL cannot start its video: ") + SDL_GetError();
        return nullptr;
    }
    // From here on an early return destroys the platform, and its destructor copes with a window
    // or context that was never made.
    std::unique_ptr<SdlPlatform> platform(new SdlPlatform());
    // SDL uses these when it picks the window's pixel format, so they come before
    // SDL_CreateWindow.
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, 8);
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    flags |= options.offscreen ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN;
    platform->window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                         options.width, options.height, flags);
    if (!platform->window_) {
        error = std::string("SDL cannot open a window: ") + SDL_GetError();
        return nullptr;
    }
    // Desktop GL 3.3 core first; phones and GL-less desktops get GLES 3.0, which runs the same shaders.
    if (MakeContext(platform->window_, false, platform->context_)) {
        platform->gles_ = false;
    } else if (MakeContext(platform->window_, true, platform->context_)) {
        platform->gles_ = true;
    } else {
        error = std::string("no OpenGL 3.3 or OpenGL ES 3.0 context: ") + SDL_GetError();
        return nullptr;
    }
    // The swap interval applies to the current context, so this comes first.
    SDL_GL_MakeCurrent(platform->window_, platform->context_);
    // Adaptive vsync where the driver has it, plain vsync otherwise; pacing covers the rest.
    if (options.vsync && SDL_GL_SetSwapInterval(-1) != 0) SDL_GL_SetSwapInterval(1);
    if (!options.vsync) SDL_GL_SetSwapInterval(0);
    // With no engine yet this only gives pointer_ its sizes; Attach calls it again to fill in the
    // engine's facts.
    platform->RefreshSurface();
    return platform;
}

SdlPlatform::~SdlPlatform() {
    // The GUI frees its OpenGL objects through the context, so it goes first, then the context,
    // then the window.
    imgui_.reset();
    if (context_) SDL_GL_DeleteContext(context_);
    if (window_) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(kSubsystems);
}

// Asks which driver really started, so an offscreen request that fell back on a real driver counts
// as having a display.
bool SdlPlatform::HasDisplay() const {
    const char* driver = SDL_GetCurrentVideoDriver();
    return driver && std::strcmp(driver, "offscreen") != 0 && std::strcmp(driver, "dummy") != 0;
}

glm::ivec2 SdlPlatform::drawableSize() const {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(window_, &w, &h);
    return {w, h};
}

void SdlPlatform::Attach(Engine& engine) {
    engine_ = &engine;
    engine.info().headless = false;
    // Needs engine_ set, and must run before the scale is computed, because it writes the dpi read
    // there: 144 dpi gives 1.5, while 72 stays at 1.
    RefreshSurface();
    float scale = std::max(1.f, engine.info().dpi / 96.f);
    imgui_ = std::make_unique<SdlImGui>(window_, context_, GlslVersion(), scale);
}

void SdlPlatform::RefreshSurface() {
    int ww = 0, wh = 0;
    SDL_GetWindowSize(window_, &ww, &wh);
    glm::ivec2 drawable = drawableSize();
    // The two sizes differ on high-DPI displays: SDL reports mouse positions in window units,
    // while the engine's screen size is in pixels.
    pointer_.SetSurface({ww, wh}, drawable);
    if (!engine_) return;
    auto& info = engine_->info();
    info.screenWidth = drawable.x;
    info.screenHeight = drawable.y;
    // Desktop windows have no notch or rounded corners: the whole surface is safe.
    info.safeArea = core::Rect{0, 0, static_cast<float>(drawable.x), static_cast<float>(drawable.y)};
    // Reported densities are averaged, so 94 and 98 give 96. In the fallback, a window 1280 units
    // wide with 2560 pixels gives 96 * 2560 / 1280 = 192.
    float ddpi = 0, hdpi = 0, vdpi = 0;
    int display = SDL_GetWindowDisplayIndex(window_);
    if (display >= 0 && SDL_GetDisplayDPI(display, &ddpi, &hdpi, &vdpi) == 0 && hdpi > 0 && vdpi > 0) {
        info.dpi = (hdpi + vdpi) / 2;
    } else {
        // Without a reported density, assume a 96 dpi desktop scaled by the high-DPI factor.
        info.dpi = 96.f * static_cast<float>(drawable.x) / static_cast<float>(std::max(ww, 1));
    }
}

bool SdlPlatform::PumpEvents() {
    SDL_Event event;
    while (SDL_PollEvent(&event)) HandleEvent(event);
    // The queue is drained even after a quit event, and quit_ is not cleared here, so later calls
    // keep returning false.
    return !quit_;
}

void SdlPlatform::HandleEvent(const SDL_Event& event) {
    // The panel's own key is the platform's, whatever the panel does with the keyboard.
    if (event.type == SDL_KEYDOWN && event.key.keysym.sym == SDLK_F1) {
        // Holding the key toggles once; neither the press nor its repeats reach the GUI or the
        // game.
        if (!event.key.repeat) debugGuiOpen_ = !debugGuiOpen_;
        return;
    }
    // The claim holds back only key presses and pointer events below; quit, pause and window
    // events are handled regardless.
    bool gui = imgui_ && imgui_->ProcessEvent(event);
    switch (event.type) {
        case SDL_QUIT:
            quit_ = true;
            return;
        case SDL_APP_TERMINATING:
            quit_ = true;
            // The system is ending the app, so listeners are told now and not after the current
            // frame.
            if (engine_) engine_->NotifyQuit();
            return;
        case SDL_APP_WILLENTERBACKGROUND:
            SetPaused(true);
            return;
        case SDL_APP_DIDENTERFOREGROUND:
            SetPaused(false);
            return;
        case SDL_WINDOWEVENT:
            HandleWindowEvent(event.window);
            return;
        default:
            break;
    }
    if (auto keyEvent = SdlKeyboardInput::Translate(event, gui); keyEvent && engine_)
        engine_->keyboard().Queue(*keyEvent);
    // Fingers are counted even over the panel, so three of them can always close it.
    auto pointerEvent = pointer_.Translate(event);
    if (!pointerEvent) return;
    // Toggles as the count reaches three: a fourth finger does nothing, but lifting one of three
    // and touching again toggles once more.
    if (event.type == SDL_FINGERDOWN && pointer_.touchCount() == kTapFingersForDebugGui) debugGuiOpen_ = !debugGuiOpen_;
    if (!gui && engine_) engine_->pointer().Queue(*pointerEvent);
}

void SdlPlatform::HandleWindowEvent(const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        // Another display can have a different density even when the window keeps its size.
        case SDL_WINDOWEVENT_DISPLAY_CHANGED:
            RefreshSurface();
            break;
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN:
            SetPaused(true);
            break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_MAXIMIZED:
            SetPaused(false);
            break;
        case SDL_WINDOWEVENT_CLOSE:
            // The window itself stays until the destructor; PumpEvents reports the request.
            quit_ = true;
            break;
        default:
            break;
    }
}

// Several SDL events announce the same change; listeners hear each change once.
void SdlPlatform::SetPaused(bool paused) {
    if (paused == paused_) return;
    paused_ = paused;
    if (engine_) engine_->NotifyPause(paused);
}

void SdlPlatform::Present() {
    // Called even while the panel is closed, because that clears the GUI's claim on input.
    if (imgui_) imgui_->Draw(debugGui_, debugGuiOpen_);
    SDL_GL_SwapWindow(window_);
}

std::vector<std::pair<std::string, std::string>> SdlPlatform::DeviceFacts() const {
    std::vector<std::pair<std::string, std::string>> facts;
    // A std::string cannot be built from null, so a missing driver name becomes empty text.
    facts.emplace_back("Video driver", SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "");
    facts.emplace_back("GL vendor", GlString(kGlVendor));
    facts.emplace_back("GL renderer", GlString(kGlRenderer));
    facts.emplace_back("GL version", GlString(kGlVersion));
    SDL_version linked;
    // Reports the SDL library loaded at run time, which can differ from the headers used to build.
    SDL_GetVersion(&linked);
    facts.emplace_back(
        "SDL", std::to_string(linked.major) + "." + std::to_string(linked.minor) + "." + std::to_string(linked.patch));
    facts.emplace_back("CPU cores", std::to_string(SDL_GetCPUCount()));
    facts.emplace_back("System RAM", std::to_string(SDL_GetSystemRAM()) + " MB");
    return facts;
}

}  // namespace gb::engine::app
