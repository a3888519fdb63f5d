/*
 * Builds a JSON snapshot of crafting from whatever services the container holds. Each service is
 * looked up with TryResolve, so one that is absent costs only its own section, which stays null or
 * empty, and the four keys are written in every case.
 */
#include "game/craftingroom/CraftingStateJson.h"

#include "engine/di/Container.h"
#include "game/crafting/ILastCrystalProvider.h"
#include "game/crafting/PlayerCraftStatistic.h"
#include "game/craftingroom/CraftBench.h"
#include "game/craftingroom/CraftingCrystalsSettings.h"
#include "game/craftingroom/CraftingDeskController.h"
#include "game/craftingroom/CraftingScene.h"
#include "game/craftingroom/EntryScenesParent.h"
#include "game/wallet/IWallet.h"
#include "game/wallet/MoneyFactory.h"

namespace gb::craftingroom {

nlohmann::json CraftingStateJson(engine::di::Container& app) {
    nlohmann::json state = nlohmann::json::object();
    auto* last = app.TryResolve<crafting::ILastCrystalProvider>();
    // Both branches are wrapped in json because the conditional needs one common type.
    state["lastCrystal"] = last ? nlohmann::json(last->LastCrystal()) : nlohmann::json(nullptr);

    // Starting from an explicit object makes an empty result appear as {} instead of null.
    nlohmann::json owned = nlohmann::json::object();
    auto* settings = app.TryResolve<CraftingCrystalsSettings>();
    auto* wallet = app.TryResolve<wallet::IWallet>();
    auto* money = app.TryResolve<wallet::MoneyFactory>();
    // All three are needed: the settings give the names, the factory turns a name into its
    // currency type, and the wallet holds the amount.
    if (settings && wallet && money)
        for (const auto& animal : settings->animals) {
            // The try sits inside the loop, so a name that throws skips that one entry and the
            // rest are still listed.
            try {
                const double count = wallet->GetAmountOf(money->TypeOf(animal.name)).value;
                // A balance of 3 is written under the name, while a balance of 0 leaves no key at
                // all.
                if (count > 0) owned[animal.name] = count;
            } catch (const std::exception&) {
                // A crystal naming no currency is owned by nobody.
            }
        }
    state["owned"] = owned;

    nlohmann::json onBench = nullptr;
    auto* parent = app.TryResolve<EntryScenesParent>();
    // The bench is reached one link at a time; any missing link, or a bench that is not full,
    // leaves null.
    if (CraftingScene* room = parent ? parent->InstantiatedScene() : nullptr)
        if (room->craftingDesk && room->craftingDesk->craftBench && room->craftingDesk->craftBench->IsFull())
            onBench = room->craftingDesk->craftBench->FirstCraftComponent();
    state["onBench"] = onBench;

    nlohmann::json usage = nlohmann::json::object();
    if (auto* statistic = app.TryResolve<crafting::PlayerCraftStatistic>())
        for (const auto& [type, battles] : statistic->BattlesDriven()) usage[type] = battles;
    state["usage"] = usage;
    return state;
}

}  // namespace gb::craftingroom
