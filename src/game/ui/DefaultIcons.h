#pragma once
#include <string>

namespace gb::ui {

// What an icon placeholder shows when the icon it was asked for does not exist.
struct DefaultIcons {
    std::string nullIcon;  // an icon template

    template <class V>
    static void Reflect(V& v) {
        v("nullIcon", &DefaultIcons::nullIcon);
    }
};

}  // namespace gb::ui
