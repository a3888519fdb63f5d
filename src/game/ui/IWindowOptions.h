#pragma once

namespace gb::ui {

// What a window is opened with; each window with options declares its own class of them.
class IWindowOptions {
public:
    virtual ~IWindowOptions() = default;
};

}  // namespace gb::ui
