/*
 * Recomputes the bar's values on both level signals: it maps each level configuration to the item
 * it grants, finds the current level among them by id and hands both to WeaponProgress::Compute.
 * Readers get the values stored by the latest signal; before the first one, the fills are zero and
 * the target is empty.
 */
#include "game/ui/WeaponProgressBar.h"

#include <exception>
#include <vector>

#include "engine/core/Log.h"
#include "engine/di/Container.h"
#include "engine/di/SignalBus.h"
#include "game/signals/LevelCompleting.h"
#include "game/signals/LevelStarted.h"
#include "game/levels/ILevelConfigProvider.h"
#include "game/levels/ILevelProvider.h"
#include "game/levels/ILevelWeaponProvider.h"
#include "game/ui/WeaponProgress.h"

namespace gb::ui {

void WeaponProgressBar::Inject(engine::di::Injector& in) {
    in(levelProvider_)(levelWeaponProvider_)(levelConfigProvider_)(signalBus_);
}

void WeaponProgressBar::Initialize() {
    signalBus_->Subscribe<flow::LevelCompleting>(this, &WeaponProgressBar::SetProgress);
    signalBus_->Subscribe<flow::LevelStarted>(this, &WeaponProgressBar::SetProgress);
}

void WeaponProgressBar::SetProgress() {
    const auto& configs = levelConfigProvider_->GetAllConfigs();
    std::vector<std::string> items;
    int currentIndex = -1;
    std::string currentId;
    // A failure here is logged and not passed on to the signal's sender; the steps below still
    // run.
    try {
        currentId = levelProvider_->CurrentLevel().Config.LevelId;
    } catch (const std::exception& e) {
        engine::core::Log::Error(std::string("The weapon progress has no current level: ") + e.what());
    }
    for (std::size_t i = 0; i < configs.size(); ++i) {
        items.push_back(levelWeaponProvider_->GetReceivedItemId(configs[i]));
        // The first configuration with the id wins. Items are pushed for every configuration, so
        // their indices match configs. Without a match currentIndex stays -1, for which Compute
        // gives an empty target except at level 1.
        if (currentIndex < 0 && configs[i].LevelId == currentId) currentIndex = static_cast<int>(i);
    }
    auto progress = WeaponProgress::Compute(items, currentIndex, levelProvider_->CurrentLevelNumber());
    previousProgress_ = progress.previous;
    currentProgress_ = progress.current;
    progressTargetId_ = progress.target;
}

}  // namespace gb::ui
