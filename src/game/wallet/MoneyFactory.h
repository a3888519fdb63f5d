#pragma once
#include <map>
#include <string>
#include <string_view>
#include <typeindex>
#include <utility>
#include <vector>

#include "game/wallet/Money.h"

namespace gb::wallet {

// The registry of the game's currencies: names to instances, and the guard that money is only
// made of the registered instance of its currency.
class MoneyFactory {
public:
    // Adds T's single instance under T and under its name; a second registration of either is an
    // ArgumentError.
    template <class T>
    void Register() {
        Add(typeid(T), T::SingleInstance());
    }

    // KeyNotFoundError listing every registered name for a name that is not registered.
    const ICurrencyType& TypeOf(std::string_view name) const;
    // InvalidOperationError when `currency` is not the registered instance of its class.
    Money Create(const ICurrencyType& currency, Amount amount) const;
    Money Create(std::string_view name, Amount amount) const { return Money(amount, TypeOf(name)); }

    // The registered currencies in registration order.
    std::vector<const ICurrencyType*> Currencies() const;

private:
    void Add(std::type_index type, const ICurrencyType& currency);

    std::vector<std::pair<std::type_index, const ICurrencyType*>> currencies_;
    std::map<std::string, const ICurrencyType*, std::less<>> currenciesByName_;
};

}  // namespace gb::wallet
