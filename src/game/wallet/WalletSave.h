#pragma once
#include <string_view>
#include <vector>

#include "game/saves/ISaveComponent.h"
#include "game/wallet/AccountSave.h"

namespace gb::wallet {

// The wallet's save block: every account, in the order the wallet made them.
struct WalletSave : saves::ISaveComponent {
    static constexpr std::string_view SaveComponentName = "Wallet";

    std::vector<AccountSave> accounts;

    template <class V>
    static void Reflect(V& v) {
        v("accounts", &WalletSave::accounts);
    }
};

}  // namespace gb::wallet
