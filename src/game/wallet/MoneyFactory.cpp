/*
 * Keeps each currency under two keys, its class and its name. Add fills both containers together,
 * TypeOf looks up by name, and Create checks the dynamic class and then the address before it
 * builds money.
 */
#include "game/wallet/MoneyFactory.h"

#include <algorithm>

#include "engine/core/Error.h"

namespace gb::wallet {

void MoneyFactory::Add(std::type_index type, const ICurrencyType& currency) {
    const bool typeTaken =
        std::any_of(currencies_.begin(), currencies_.end(), [&](const auto& entry) { return entry.first == type; });
    // Both checks come before either container changes, so a refused registration leaves the two
    // in step.
    if (typeTaken || currenciesByName_.count(currency.Name()))
        throw ArgumentError("An item with the same key has already been added. Key: " + currency.Name());
    // Just the address is kept, so the currency has to outlive the factory.
    currencies_.emplace_back(type, &currency);
    currenciesByName_.emplace(currency.Name(), &currency);
}

const ICurrencyType& MoneyFactory::TypeOf(std::string_view name) const {
    if (auto it = currenciesByName_.find(name); it != currenciesByName_.end()) return *it->second;
    std::string names;
    for (const auto& [type, currency] : currencies_) {
        if (!names.empty()) names += ", ";
        names += '"' + currency->Name() + '"';
    }
    throw KeyNotFoundError("No such currency found. Try these: " + names +
                           ", or add new currency using Register method.");
}

Money MoneyFactory::Create(const ICurrencyType& currency, Amount amount) const {
    const std::type_index type = typeid(currency);
    auto it =
        std::find_if(currencies_.begin(), currencies_.end(), [&](const auto& entry) { return entry.first == type; });
    // A second object of a registered class finds the entry but has another address, so it is
    // refused just like an unregistered class.
    if (it == currencies_.end() || it->second != &currency)
        throw InvalidOperationError(
            "You should only use the reference to ICurrencyType provided by SingleInstance property.");
    return Money(amount, currency);
}

std::vector<const ICurrencyType*> MoneyFactory::Currencies() const {
    std::vector<const ICurrencyType*> all;
    for (const auto& [type, currency] : currencies_) all.push_back(currency);
    return all;
}

}  // namespace gb::wallet
