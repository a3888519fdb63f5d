#pragma once

namespace gb::movement {

// Keeps a one-off event (a finger lifted) visible for a few frames, so that whoever
// polls for it every frame cannot miss it whatever their update order. Opening it
// again while open restarts the count.
class ReleaseWindow {
public:
    // Visible from now through `frames` + 1 further ticks.
    void Open(int frames) {
        open_ = true;
        framesLeft_ = frames;
    }
    // Once per frame. The count rests at -1 once the window has closed.
    void Tick() {
        if (framesLeft_ < 0) {
            open_ = false;
            return;
        }
        --framesLeft_;
    }
    bool IsOpen() const { return open_; }

private:
    int framesLeft_ = 0;
    bool open_ = false;
};

}  // namespace gb::movement
