#pragma once

namespace gb::ui {

// Tells whether any window is open.
class IWindowsChecker {
public:
    virtual ~IWindowsChecker() = default;
    virtual bool IsAnyWindowsOpened() const = 0;
};

}  // namespace gb::ui
