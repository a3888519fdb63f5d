/*
 * Holds the process-wide autoplay options and, if they are set, binds the autoplayer's services
 * into a container. Enable has to come before InstallInto to have an effect on that container.
 */
#include "game/autoplay/AutoplayBindings.h"

#include <optional>

#include "engine/di/Container.h"
#include "game/autoplay/AutoplayDriver.h"
#include "game/autoplay/CraftNewestCrystal.h"
#include "game/autoplay/StartLevelFromHome.h"

namespace gb::autoplay {
namespace {
// Empty means autoplay is off; the static is created on first use, so Enable can be called at any
// time.
std::optional<AutoplayOptions>& Enabled() {
    static std::optional<AutoplayOptions> options;
    return options;
}
}  // namespace

void AutoplayBindings::Enable(AutoplayOptions options) {
    Enabled() = std::move(options);
}

void AutoplayBindings::Disable() {
    Enabled().reset();
}

void AutoplayBindings::InstallInto(engine::di::Container& container) {
    if (!Enabled()) return;
    // The container gets its own copy, so a later Enable or Disable does not alter it.
    container.Bind<AutoplayOptions>().FromInstance(std::make_shared<AutoplayOptions>(*Enabled()));
    // Exactly one home strategy is bound, chosen at install time.
    if (Enabled()->craftAtHome)
        container.Bind<IHomeStrategy>().To<CraftNewestCrystal>().AsSingle();
    else
        container.Bind<IHomeStrategy>().To<StartLevelFromHome>().AsSingle();
    container.BindInterfacesAndSelfTo<AutoplayDriver>().AsSingle();
}

}  // namespace gb::autoplay
