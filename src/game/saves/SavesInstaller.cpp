// The save pipeline, as bound here.
//
// Read path (start-up, StartProcessingSavesCommand):
//   ISaveIoWorker (Remote, then Local: LocalSaveWorker reads "save.dat", restoring ".bak" after
//   a cut-off replace) -> bytes -> SavePipeline::GetSaveModelAsync: ISavePacker::Unpack
//   (SavePacker: AES-128-CBC with the key derived from SaveEncryptionSettings, or plain JSON
//   text) -> SaveDocument -> ISaveConverter::ConvertToLatest (SaveConverter and its version
//   converters) -> ISaveParser::FromJson (SaveParser, SaveModelConverter) -> SaveModel.
//   A store that cannot be read is logged and counts as corrupted, never as an error.
//   IAutoConflictSolver picks one of the two (or a first-start InitialSaveData) and the pick
//   waits in SaveHolder. WaitAndApplySaveCommand, once every module has started, hands it to
//   ISaver::LoadFromSave: each saveable of ISaveablesRegistry (SaveableComponent registers itself)
//   gets its block through ISaveInjector (SaveComponentInjectorOf per block class).
//   TryUnblockSavesCommand then lifts the Initial blocker of ISaveContext.
//
// Write path (every frame that asked for it):
//   SaveableComponent::ScheduleSave -> SaveScheduler (one save per frame, in the late tick,
//   dropped while ISaveContext is blocked) -> ISaver::CreateSave (every saveable's block) ->
//   SaveWorker::Write: on the engine's thread pool ISaveParser::ToJson and ISavePacker::Pack,
//   then, on the same worker and under the save lock, the save (unless a newer one got there
//   first) is committed to the Local store (SafeFile replace) and to the Remote store.
//   SaveWorker::Dispose waits for the saves still in flight when the game closes.
#include "game/saves/SavesInstaller.h"

#include <algorithm>

#include "engine/di/Container.h"
#include "engine/scene/Resources.h"
#include "game/debug/DebugPanel.h"
#include "game/saves/AutoConflictSolver.h"
#include "game/saves/DropOlderSavesConverter.h"
#include "game/saves/LocalSaveWorker.h"
#include "game/saves/SaveContext.h"
#include "game/saves/SaveConverter.h"
#include "game/saves/SaveEncryptionSettings.h"
#include "game/saves/SaveHolder.h"
#include "game/saves/SaveInjector.h"
#include "game/saves/SaveOrigin.h"
#include "game/saves/SavePacker.h"
#include "game/saves/SaveParser.h"
#include "game/saves/SavePipeline.h"
#include "game/saves/SaveScheduler.h"
#include "game/saves/SaveWorker.h"
#include "game/saves/SaveablesRegistry.h"
#include "game/saves/Saver.h"
#include "game/saves/Serialization.h"

namespace gb::saves {
namespace {

using core::ModuleVerificationResult;
using engine::di::Container;

// Adds the "Enable saves" switch: off holds saving back with the Debug blocker, on lifts it.
class SavesInitializer : public core::IModuleInitializer {
public:
    void Inject(engine::di::Injector& in) override { in(context_).Optional()(panel_); }

    void Prepare() override {
        if (!panel_) return;  // builds without the debug panel
        auto* context = context_;
        auto enabled = [context] {
            const auto blockers = context->SaveBlockers();
            return std::find(blockers.begin(), blockers.end(), SaveBlockingContext::Debug) == blockers.end();
        };
        panel_->AddToggle("Saves", {"Enable saves", enabled, [context, enabled](bool on) {
                                        if (on == enabled()) return;
                                        context->ApplyBehaviour(
                                            on ? SaveBehaviour::SaveEnabled : SaveBehaviour::SaveDisabled,
                                            SaveBlockingContext::Debug);
                                    }});
    }

private:
    ISaveContext* context_ = nullptr;
    debug::DebugPanel* panel_ = nullptr;
};

std::shared_ptr<SavePacker> CreatePacker() {
    auto settings = engine::scene::Resources::Load<SaveEncryptionSettings>(SaveEncryptionSettings::kSettingsPath);
    return std::make_shared<SavePacker>(settings ? *settings : SaveEncryptionSettings{});
}

}  // namespace

void SavesInstaller::InstallBindings() {
    Container& c = container();
    c.Bind<ISaveablesRegistry>().To<SaveablesRegistry>().AsSingle();
    c.Bind<SaveHolder>().AsSingle();
    c.Bind<IAutoConflictSolver>().To<AutoConflictSolver>().AsSingle();
    c.Bind<SavePipeline>().AsSingle();
    c.Bind<ISaver>().To<Saver>().AsSingle();
    c.Bind<ISaveContext>().To<SaveContext>().AsSingle();
    c.BindInterfacesTo<SaveScheduler>().AsSingle();
    c.BindInterfacesTo<SaveWorker>().AsSingle();
    c.Bind<ISavePacker>().FromMethod<SavePacker>([](Container&) { return CreatePacker(); }).AsSingle();
    c.Bind<ISaveParser>().To<SaveParser>().AsSingle();
    c.Bind<ISaveIoWorker>().To<LocalSaveWorker>().AsSingle().WithId(SaveOrigin::Remote);
    c.Bind<ISaveIoWorker>().To<LocalSaveWorker>().AsSingle().WithId(SaveOrigin::Local);
    auto injector = std::make_shared<SaveInjector>();
    injector->AutoRegisterSaves();
    c.Bind<ISaveInjector>().FromInstance(std::shared_ptr<ISaveInjector>(injector));
    auto converter = std::make_shared<SaveConverter>();
    converter->AddConverter(std::make_shared<DropOlderSavesConverter>(Serialization::MinimumVersion()));
    c.Bind<ISaveConverter>().FromInstance(std::shared_ptr<ISaveConverter>(converter));
}

std::shared_ptr<core::IModuleInitializer> SavesInstaller::ModuleInitializer() {
    return std::make_shared<SavesInitializer>();
}

std::vector<ModuleVerificationResult> SavesInstaller::FindModuleErrors() {
    std::vector<ModuleVerificationResult> results;
    if (auto versions = Serialization::Settings(); !versions) {
        results.push_back(ModuleVerificationResult::HasError(
            "Please, add SerializationVersion asset to Resources/Settings via Create menu (Corvane/Saves/Serialization "
            "Version)"));
    } else {
        if (versions->currentVersion < versions->minimumVersion)
            results.push_back(ModuleVerificationResult::HasError("Current serialization version is less than minimum"));
        if (versions->currentVersion <= 0 || versions->minimumVersion <= 0)
            results.push_back(ModuleVerificationResult::HasError(
                "Serialization version is less than or equal to 0. Please make sure version is positive number"));
    }
    auto encryption = engine::scene::Resources::Load<SaveEncryptionSettings>(SaveEncryptionSettings::kSettingsPath);
    const std::string problem = encryption ? encryption->Problem() : "the SaveEncryptionSettings asset is missing";
    if (!problem.empty())
        results.push_back(ModuleVerificationResult::HasError("Saves cannot be encrypted: " + problem));
    if (results.empty()) results.push_back(ModuleVerificationResult::NoErrors());
    return results;
}

}  // namespace gb::saves
