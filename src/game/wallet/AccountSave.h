#pragma once
#include <string>

namespace gb::wallet {

// One account in the "Wallet" save block.
struct AccountSave {
    std::string currency;
    double amount = 0;
    double spent = 0;

    template <class V>
    static void Reflect(V& v) {
        v("currency", &AccountSave::currency);
        v("amount", &AccountSave::amount);
        v("spent", &AccountSave::spent);
    }
};

}  // namespace gb::wallet
