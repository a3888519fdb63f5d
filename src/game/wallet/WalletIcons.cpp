/*
 * Looks up an icon by currency name; the returned pointer aims into `icons`, so it lasts only
 * while that vector is unchanged.
 */
#include "game/wallet/WalletIcons.h"

namespace gb::wallet {

const std::string* WalletIcons::IconByType(const ICurrencyType& currency) const {
    for (const auto& entry : icons)
        if (entry.name == currency.Name()) return &entry.icon;
    return nullptr;
}

}  // namespace gb::wallet
