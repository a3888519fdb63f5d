#pragma once
#include <string>
#include <vector>

#include "game/wallet/ICurrencyType.h"
#include "game/wallet/TypedIcon.h"

namespace gb::wallet {

// The icon set of the currencies ("Ui/Icons/WalletIcons").
struct WalletIcons {
    std::vector<TypedIcon> icons;

    template <class V>
    static void Reflect(V& v) {
        v("icons", &WalletIcons::icons);
    }

    // The icon of the first entry named like the currency, or nullptr.
    const std::string* IconByType(const ICurrencyType& currency) const;
};

}  // namespace gb::wallet
