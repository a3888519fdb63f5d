#pragma once
#include <string>

#include "game/wallet/CurrencyType.h"

namespace gb::crafting {

// The game's currencies. A crystal of each weapon animal, held as one unit of the currency of its
// name, and a currency per car type ("Car" + animal), which only configuration names (wallet
// defaults, level items). A currency class is named like its currency.
#define GB_NAMED_CURRENCY(Type)                      \
    class Type : public wallet::CurrencyType<Type> { \
    public:                                          \
        const std::string& Name() const override {   \
            static const std::string name = #Type;   \
            return name;                             \
        }                                            \
    };

GB_NAMED_CURRENCY(CarSpider)
GB_NAMED_CURRENCY(CarBat)
GB_NAMED_CURRENCY(CarTurtle)
GB_NAMED_CURRENCY(CarTiger)
GB_NAMED_CURRENCY(CarRino)
GB_NAMED_CURRENCY(CarMonkey)
GB_NAMED_CURRENCY(CarAcne)
GB_NAMED_CURRENCY(CarCockroach)
GB_NAMED_CURRENCY(CarCowboy)
GB_NAMED_CURRENCY(CarFrog)
GB_NAMED_CURRENCY(CarPoppy)
GB_NAMED_CURRENCY(CarSiren)

GB_NAMED_CURRENCY(Spider)
GB_NAMED_CURRENCY(Bat)
GB_NAMED_CURRENCY(Turtle)
GB_NAMED_CURRENCY(Tiger)
GB_NAMED_CURRENCY(Rino)
GB_NAMED_CURRENCY(Monkey)
GB_NAMED_CURRENCY(Acne)
GB_NAMED_CURRENCY(Cockroach)
GB_NAMED_CURRENCY(Cowboy)
GB_NAMED_CURRENCY(Frog)
GB_NAMED_CURRENCY(Poppy)
GB_NAMED_CURRENCY(Siren)

#undef GB_NAMED_CURRENCY

}  // namespace gb::crafting
