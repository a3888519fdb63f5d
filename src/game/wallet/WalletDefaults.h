#pragma once
#include <cstdint>
#include <map>
#include <string>

#include "game/wallet/WalletSaveBehaviour.h"

namespace gb::wallet {

// The configured starting state of a wallet: the "wallet_defaults" configuration value.
struct WalletDefaults {
    // Read with the rest of the value; the wallet keeps its own save behaviour.
    WalletSaveBehaviour SaveBehaviour = WalletSaveBehaviour::DoNotSave;
    // Currency name -> starting amount, granted on the first run.
    std::map<std::string, std::int32_t> Currencies;

    template <class V>
    static void Reflect(V& v) {
        v("SaveBehaviour", &WalletDefaults::SaveBehaviour);
        v("currencies", &WalletDefaults::Currencies);
    }
};

}  // namespace gb::wallet
