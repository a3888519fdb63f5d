#pragma once
#include <string>

namespace gb::wallet {

// A currency: one shared instance per currency class, known by a unique name (the key in saves,
// configuration and views).
class ICurrencyType {
public:
    ICurrencyType() = default;
    ICurrencyType(const ICurrencyType&) = delete;
    ICurrencyType& operator=(const ICurrencyType&) = delete;
    virtual ~ICurrencyType() = default;

    virtual const std::string& Name() const = 0;
};

}  // namespace gb::wallet
