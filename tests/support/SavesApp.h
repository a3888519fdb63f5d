#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/app/Engine.h"
#include "engine/di/Container.h"
#include "engine/di/Containers.h"
#include "engine/di/SignalBus.h"
#include "game/core/AppContext.h"
#include "game/core/BindSignalCommandToBinder.h"
#include "game/core/Command.h"
#include "game/core/CoreInstaller.h"
#include "game/core/ModuleRegistry.h"
#include "game/core/StartModulesCommand.h"
#include "game/crafting/RegisterCurrencies.h"
#include "game/debug/DebugPanelInstaller.h"
#include "game/saves/ISaveContext.h"
#include "game/saves/SaveComponentTypes.h"
#include "game/saves/SaveWorker.h"
#include "game/saves/SavesInstaller.h"
#include "game/saves/StartProcessingSavesCommand.h"
#include "game/saves/TryUnblockSavesCommand.h"
#include "game/saves/WaitAndApplySaveCommand.h"
#include "game/wallet/IWallet.h"
#include "game/wallet/Wallet.h"
#include "game/wallet/WalletConfig.h"
#include "game/wallet/WalletInstaller.h"

namespace gb::test {

// An application container with the real saves and wallet modules and the game's currencies,
// started the way the game starts its saves: read the stored save, run the module initializers,
// apply the save, unblock saving. Runs in the engine it is given; the caller steps
// frames. Declared after the engine it runs in, so it is disposed (and flushes its saves) first.
class SavesApp {
public:
    struct Options {
        // Stands in for the configuration module's "wallet_defaults".
        wallet::WalletDefaults walletDefaults;
        // More bindings of the test (saveables, ...), installed after the wallet's.
        std::function<void(engine::di::Container&)> bindings;
    };

    explicit SavesApp(engine::app::Engine& engine, Options options = {})
        : container(engine::di::Containers::Of(engine.world())), options_(std::move(options)) {
        saves::SaveComponentTypes::Register<wallet::WalletSave>();
        registry_.Register<core::CoreInstaller>();
        registry_.Register<debug::DebugPanelInstaller>();
        registry_.Register<saves::SavesInstaller>();
        registry_.Register<wallet::WalletInstaller>();
        registry_.Register([this] { return std::make_unique<TestModule>(*this); });
        container.Inject(appContext_);
        appContext_.InstallBindings();
    }
    ~SavesApp() { container.Dispose(); }
    SavesApp(const SavesApp&) = delete;
    SavesApp& operator=(const SavesApp&) = delete;

    // Starts the container and the saves' start-up steps; they finish within this call unless a
    // test store makes them wait.
    void Start() {
        container.Start();
        container.Resolve<engine::di::SignalBus>().Fire(StartUp{});
    }
    bool StartedUp() const { return startedUp_; }

    template <class T>
    T& Get(const engine::di::Id& id = {}) {
        return container.Resolve<T>(id);
    }
    wallet::Wallet& Wallet() { return dynamic_cast<wallet::Wallet&>(Get<wallet::IWallet>()); }
    saves::ISaveContext& Context() { return Get<saves::ISaveContext>(); }
    // Commits what is being packed now (a save normally reaches the file a frame or two later).
    void FlushSaves() { dynamic_cast<saves::SaveWorker&>(Get<saves::ISaveWorker>()).Flush(); }

    engine::di::Container container;

private:
    struct StartUp {};

    class MarkStartedUp : public core::Command {
    public:
        void Inject(engine::di::Injector& in) override { in(app_); }

    protected:
        engine::async::Task<void> Execute() override {
            app_->startedUp_ = true;
            return engine::async::Task<void>::CompletedTask();
        }

    private:
        SavesApp* app_ = nullptr;
    };

    // Registers the game's currencies at start-up, as the game module does.
    class CurrenciesInitializer : public core::IModuleInitializer {
    public:
        void Inject(engine::di::Injector& in) override { in(moneyFactory_); }
        void Prepare() override { crafting::RegisterCurrencies(*moneyFactory_); }

    private:
        wallet::MoneyFactory* moneyFactory_ = nullptr;
    };

    class TestModule : public core::ModuleInstaller {
    public:
        explicit TestModule(SavesApp& app) : app_(app) {}
        std::string Name() const override { return "Test.SavesApp"; }
        std::shared_ptr<core::IModuleInitializer> ModuleInitializer() override {
            return std::make_shared<CurrenciesInitializer>();
        }
        void InstallBindings() override {
            auto& c = container();
            c.Bind<SavesApp>().FromInstance(&app_);
            auto config = std::make_shared<wallet::WalletConfig>();
            config->Defaults = app_.options_.walletDefaults;
            c.Bind<wallet::WalletConfig>().FromInstance(config);
            if (app_.options_.bindings) app_.options_.bindings(c);
            c.Resolve<engine::di::SignalBus>().DeclareSignal<StartUp>();
            core::BindSignalToCommand<StartUp>(c)
                .To<saves::StartProcessingSavesCommand>()
                .To<core::StartModulesCommand>()
                .To<saves::WaitAndApplySaveCommand>()
                .To<saves::TryUnblockSavesCommand>()
                .To<MarkStartedUp>();
        }

    private:
        SavesApp& app_;
    };

    Options options_;
    core::ModuleRegistry registry_;
    core::AppContext appContext_{registry_};
    bool startedUp_ = false;
};

}  // namespace gb::test
