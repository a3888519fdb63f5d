#include "game/DebugToolsInstaller.h"

#include <algorithm>

#include "engine/app/Engine.h"
#include "engine/core/Log.h"
#include "engine/di/Container.h"
#include "game/QualitySettings.h"
#include "game/debug/DebugPanel.h"
#include "game/saves/ISaveContext.h"
#include "game/saves/ResetSavesDebugComponent.h"
#include "game/wallet/IWallet.h"
#include "game/wallet/MoneyFactory.h"

namespace gb::flow {
namespace {
using engine::core::Log;

constexpr const char* kCheatInfo = "Debug";

// "Add Spider 5" and "Remove Spider 5" for each of the game's currencies; removing takes at most
// what is held.
class CurrencyCheats {
public:
    CurrencyCheats(wallet::IWallet& wallet, wallet::MoneyFactory& money) : wallet_(wallet), money_(money) {}

    void AddTo(debug::DebugPanel& panel) {
        for (const wallet::ICurrencyType* currency : money_.Currencies()) {
            const std::string& name = currency->Name();
            panel.AddNumberAction("Currencies", {"Add " + name, [this, currency](int n) { Add(*currency, n); }, 10});
            panel.AddNumberAction("Currencies",
                                  {"Remove " + name, [this, currency](int n) { Remove(*currency, n); }, 10});
        }
    }

private:
    void Add(const wallet::ICurrencyType& currency, int amount) {
        if (amount > 0) wallet_.Add(money_.Create(currency, amount), kCheatInfo);
    }
    void Remove(const wallet::ICurrencyType& currency, int amount) {
        const double held = static_cast<double>(wallet_.GetAmountOf(currency));
        const double taken = std::min(static_cast<double>(amount), held);
        if (taken > 0) wallet_.TrySpend(money_.Create(currency, wallet::Amount(taken)), kCheatInfo);
    }

    wallet::IWallet& wallet_;
    wallet::MoneyFactory& money_;
};

// Wiping the save asks for a second press, so one stray click cannot lose a player's progress.
// The game then quits with saving blocked, and the next start is a first start.
class SaveReset {
public:
    SaveReset(saves::ISaveContext& saves, engine::app::Engine& engine) : saves_(saves), engine_(engine) {}

    void AddTo(debug::DebugPanel& panel) {
        panel.AddButton("Saves", {"Reset save", [this] { Arm(); }});
        panel.AddButton("Saves", {"Confirm reset save", [this] { Confirm(); }});
    }

private:
    void Arm() {
        armed_ = true;
        Log::Warning("Press \"Confirm reset save\" to delete the save and the preferences and quit");
    }
    void Confirm() {
        if (!armed_) {
            Log::Warning("Press \"Reset save\" first");
            return;
        }
        armed_ = false;
        // Nothing may write the save again between the wipe and the end of the game.
        saves_.ApplyBehaviour(saves::SaveBehaviour::SaveDisabled, saves::SaveBlockingContext::Debug);
        // The reset works on an object of this engine's world; the game quits right after.
        auto& holder = engine_.world().CreateGameObject("SaveReset");
        holder.AddComponent<saves::ResetSavesDebugComponent>().ResetAll(true);
    }

    saves::ISaveContext& saves_;
    engine::app::Engine& engine_;
    bool armed_ = false;
};

class DebugToolsInitializer : public core::IModuleInitializer {
public:
    void Inject(engine::di::Injector& in) override { in(panel_)(wallet_)(money_)(saves_)(engine_); }
    void Prepare() override {
        cheats_ = std::make_unique<CurrencyCheats>(*wallet_, *money_);
        cheats_->AddTo(*panel_);
        reset_ = std::make_unique<SaveReset>(*saves_, *engine_);
        reset_->AddTo(*panel_);
        quality_ = std::make_unique<QualitySettings>(*engine_);
        quality_->AddTo(*panel_);
    }

private:
    debug::DebugPanel* panel_ = nullptr;
    wallet::IWallet* wallet_ = nullptr;
    wallet::MoneyFactory* money_ = nullptr;
    saves::ISaveContext* saves_ = nullptr;
    std::unique_ptr<CurrencyCheats> cheats_;
    std::unique_ptr<SaveReset> reset_;
    std::unique_ptr<QualitySettings> quality_;
    engine::app::Engine* engine_ = nullptr;
};

}  // namespace

std::shared_ptr<core::IModuleInitializer> DebugToolsInstaller::ModuleInitializer() {
    return std::make_shared<DebugToolsInitializer>();
}

}  // namespace gb::flow
