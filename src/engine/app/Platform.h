#pragma once
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace gb::engine::app {

class Engine;

// What the engine needs from the device: events, the display and the end of a frame.
// Headless runs use the null platform; the windowed platform drives a real window.
class Platform {
public:
    virtual ~Platform() = default;
    // Reads pending events; false once the user asked to quit.
    virtual bool PumpEvents() = 0;
    // Shows the drawn frame; the engine then paces runs on the wall clock to the target frame rate.
    virtual void Present() {}
    virtual bool IsHeadless() const { return true; }
    // Called once by the engine that runs on this platform, at the end of its construction: the
    // platform fills in the engine's facts (screen, DPI, safe area) and feeds it input.
    virtual void Attach(Engine&) {}
    // An OpenGL (or GLES) context is current on the main thread, so a GPU renderer can be made.
    virtual bool HasGraphics() const { return false; }
    // An immediate-mode GUI (the debug panel) drawn over every presented frame while it is open;
    // `build` makes its widgets. Platforms without a screen ignore it.
    virtual void SetDebugGui(std::function<void()> build) { (void)build; }
    virtual bool IsDebugGuiOpen() const { return false; }
    virtual void SetDebugGuiOpen(bool open) { (void)open; }
    // Facts about the device for the debug panel, as (name, value) lines.
    virtual std::vector<std::pair<std::string, std::string>> DeviceFacts() const { return {}; }
};

// No window, no input device.
class NullPlatform : public Platform {
public:
    bool PumpEvents() override { return true; }
};

}  // namespace gb::engine::app
