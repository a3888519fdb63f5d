/*
 * Supplies the module initializer that registers the game's currency types with the money factory;
 * the installer itself binds nothing. Inject must run before Prepare, since the factory pointer
 * starts null and is used without a check.
 */
#include "game/flow/GearbrawlInstaller.h"

#include "engine/di/Container.h"
#include "game/crafting/Currencies.h"
#include "game/wallet/MoneyFactory.h"

namespace gb::flow {
namespace {

// Registers the 24 currencies of the game, in this order: the car currencies, then the crystals.
class GearbrawlInitializer : public core::IModuleInitializer {
public:
    void Inject(engine::di::Injector& in) override { in(moneyFactory_); }

    void Prepare() override {
        using namespace crafting;
        moneyFactory_->Register<CarSpider>();
        moneyFactory_->Register<CarBat>();
        moneyFactory_->Register<CarTurtle>();
        moneyFactory_->Register<CarTiger>();
        moneyFactory_->Register<CarRino>();
        moneyFactory_->Register<CarMonkey>();
        moneyFactory_->Register<CarAcne>();
        moneyFactory_->Register<CarCockroach>();
        moneyFactory_->Register<CarCowboy>();
        moneyFactory_->Register<CarFrog>();
        moneyFactory_->Register<CarPoppy>();
        moneyFactory_->Register<CarSiren>();
        // Bat comes before Spider here, while CarSpider comes before CarBat above. From Turtle on
        // both halves run in the same order, twelve places apart: CarTiger is the 4th registration
        // and Tiger the 16th.
        moneyFactory_->Register<Bat>();
        moneyFactory_->Register<Spider>();
        moneyFactory_->Register<Turtle>();
        moneyFactory_->Register<Tiger>();
        moneyFactory_->Register<Rino>();
        moneyFactory_->Register<Monkey>();
        moneyFactory_->Register<Acne>();
        moneyFactory_->Register<Cockroach>();
        moneyFactory_->Register<Cowboy>();
        moneyFactory_->Register<Frog>();
        moneyFactory_->Register<Poppy>();
        moneyFactory_->Register<Siren>();
    }

private:
    wallet::MoneyFactory* moneyFactory_ = nullptr;
};

}  // namespace

// The game's services join here as their subsystems land.
void GearbrawlInstaller::InstallBindings() {}

// Each call makes a new initializer, which still needs its Inject before Prepare can be used.
std::shared_ptr<core::IModuleInitializer> GearbrawlInstaller::ModuleInitializer() {
    return std::make_shared<GearbrawlInitializer>();
}

}  // namespace gb::flow
