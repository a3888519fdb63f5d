#pragma once
#include "game/wallet/WalletDefaults.h"

namespace gb::wallet {

// The wallet's configuration object; the configuration module fills `Defaults` from the
// "wallet_defaults" value during start-up, before the save is applied.
struct WalletConfig {
    WalletDefaults Defaults;

    template <class V>
    static void Reflect(V& v) {
        v("Defaults", &WalletConfig::Defaults);
    }
};

}  // namespace gb::wallet
