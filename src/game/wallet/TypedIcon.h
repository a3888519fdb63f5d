#pragma once
#include <string>

namespace gb::wallet {

// A currency's icon: the currency name and the sprite that shows it.
struct TypedIcon {
    std::string name;
    std::string icon;

    template <class V>
    static void Reflect(V& v) {
        v("name", &TypedIcon::name);
        v("icon", &TypedIcon::icon);
    }
};

}  // namespace gb::wallet
