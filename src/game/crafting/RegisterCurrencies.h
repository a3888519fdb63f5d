/*
 * Registers each currency class with the money factory, which later finds currencies by name for
 * the wallet defaults and level items. A new currency therefore needs a line here as well as its
 * class.
 */
#pragma once
#include "game/crafting/Currencies.h"
#include "game/wallet/MoneyFactory.h"

namespace gb::crafting {

// The game's 24 currencies, in this order: the car currencies, then the crystals.
inline void RegisterCurrencies(wallet::MoneyFactory& factory) {
    factory.Register<CarSpider>();
    factory.Register<CarBat>();
    factory.Register<CarTurtle>();
    factory.Register<CarTiger>();
    factory.Register<CarRino>();
    factory.Register<CarMonkey>();
    factory.Register<CarAcne>();
    factory.Register<CarCockroach>();
    factory.Register<CarCowboy>();
    factory.Register<CarFrog>();
    factory.Register<CarPoppy>();
    factory.Register<CarSiren>();
    // The crystals begin with Bat and then Spider, the cars with Spider and then Bat, so a
    // crystal's place is not always its car's place plus twelve.
    factory.Register<Bat>();
    factory.Register<Spider>();
    factory.Register<Turtle>();
    factory.Register<Tiger>();
    factory.Register<Rino>();
    factory.Register<Monkey>();
    factory.Register<Acne>();
    factory.Register<Cockroach>();
    factory.Register<Cowboy>();
    factory.Register<Frog>();
    factory.Register<Poppy>();
    factory.Register<Siren>();
}

}  // namespace gb::crafting
