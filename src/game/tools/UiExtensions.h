#pragma once

namespace gb::tools {

class UiExtensions {
public:
    // The screen's density in dots per inch, as the platform reports it (96 without a screen).
    static float GetDPI();
};

}  // namespace gb::tools
