#pragma once
#include "game/wallet/ICurrencyType.h"

namespace gb::wallet {

// Base of every currency class T: `SingleInstance()` is T's one instance, made on first use.
// Other instances of T can be made, but the money factory refuses them.
template <class T>
class CurrencyType : public ICurrencyType {
public:
    static T& SingleInstance() {
        static T instance;
        return instance;
    }
};

}  // namespace gb::wallet
