/*
 * Registers the engine's UI components and then the game's own, one concrete type per line. Bases
 * that cannot be created have no line: ProgressBar leaves UpdateView pure, so its subclasses stand
 * here instead. Register is given only the type, so the type's header has to be included above.
 * Fields that a component exposes are listed in its own Reflect, not here, so adding a field
 * leaves this list unchanged.
 */
#include "game/ui/RegisterUiComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/RegisterUiComponents.h"
#include "game/ui/AnimatedValue.h"
#include "game/ui/BottomUpFader.h"
#include "game/ui/BumpCrossFader.h"
#include "game/ui/CarDamageView.h"
#include "game/ui/CloudsFader.h"
#include "game/ui/CloudsTransition.h"
#include "game/ui/CountDownView.h"
#include "game/ui/CraftingWindow.h"
#include "game/ui/CurrencyIndicator.h"
#include "game/ui/CurrentLevelDescription.h"
#include "game/ui/DefaultFader.h"
#include "game/ui/FakeAdWindow.h"
#include "game/ui/FakeBannerPanel.h"
#include "game/ui/FormattedLabel.h"
#include "game/ui/GameWindow.h"
#include "game/ui/HealthBarsView.h"
#include "game/ui/HomeWindow.h"
#include "game/ui/IconView.h"
#include "game/ui/ImageFillProgressBar.h"
#include "game/ui/InfoPopUp.h"
#include "game/ui/LeaderboardPlace.h"
#include "game/ui/LeaderboardView.h"
#include "game/ui/LevelCompletedWindow.h"
#include "game/ui/LevelFailedWindow.h"
#include "game/ui/LevelProgressBar.h"
#include "game/ui/LoadingAnimation.h"
#include "game/ui/NotificationIcon.h"
#include "game/ui/OneClickButton.h"
#include "game/ui/PriceIndicator.h"
#include "game/ui/ReviveWindow.h"
#include "game/ui/RightLeftFader.h"
#include "game/ui/SafeAreaScaler.h"
#include "game/ui/SettingsWindow.h"
#include "game/ui/SizeDeltaProgressBar.h"
#include "game/ui/SquareLevel.h"
#include "game/ui/StarView.h"
#include "game/ui/StarsSpawner.h"
#include "game/ui/UiBackground.h"
#include "game/ui/UiRoot.h"
#include "game/ui/WeaponProgressBarView.h"
#include "game/ui/WorldAnchoredElement.h"

namespace gb::ui {

void RegisterUiComponents() {
    using engine::scene::ComponentRegistry;
    // The qualification matters: this function has the same name, and an unqualified call would
    // find it and recurse without end.
    engine::ui::RegisterUiComponents();
    ComponentRegistry::Register<UiRoot>();
    ComponentRegistry::Register<UiBackground>();
    ComponentRegistry::Register<DefaultFader>();
    ComponentRegistry::Register<BottomUpFader>();
    // Its default constructor passes the two SlideFader arguments, so the type alone is enough to
    // build one.
    ComponentRegistry::Register<RightLeftFader>();
    ComponentRegistry::Register<BumpCrossFader>();
    ComponentRegistry::Register<CloudsFader>();
    ComponentRegistry::Register<CloudsTransition>();
    ComponentRegistry::Register<InfoPopUp>();
    // Has no Reflect of its own: it looks its label up among its children in EnsureReady.
    ComponentRegistry::Register<NotificationIcon>();
    ComponentRegistry::Register<AnimatedValue>();
    // Adds only run-time state to the engine's Button, a pressed flag that starts false.
    ComponentRegistry::Register<OneClickButton>();
    ComponentRegistry::Register<CraftingWindow>();
    ComponentRegistry::Register<GameWindow>();
    ComponentRegistry::Register<HomeWindow>();
    ComponentRegistry::Register<LevelCompletedWindow>();
    ComponentRegistry::Register<LevelFailedWindow>();
    ComponentRegistry::Register<SettingsWindow>();
    ComponentRegistry::Register<StarsSpawner>();
    ComponentRegistry::Register<StarView>();
    ComponentRegistry::Register<CountDownView>();
    ComponentRegistry::Register<ImageFillProgressBar>();
    // Its Reflect calls ProgressBar::Reflect first, so the base's view limits and timing are
    // exposed along with the bar's own fields.
    ComponentRegistry::Register<SizeDeltaProgressBar>();
    ComponentRegistry::Register<LevelProgressBar>();
    ComponentRegistry::Register<SquareLevel>();
    ComponentRegistry::Register<WeaponProgressBarView>();
    ComponentRegistry::Register<FormattedLabel>();
    ComponentRegistry::Register<CurrentLevelDescription>();
    ComponentRegistry::Register<LoadingAnimation>();
    ComponentRegistry::Register<SafeAreaScaler>();
    ComponentRegistry::Register<IconView>();
    ComponentRegistry::Register<CurrencyIndicator>();
    ComponentRegistry::Register<PriceIndicator>();
    ComponentRegistry::Register<CarDamageView>();
    ComponentRegistry::Register<LeaderboardView>();
    ComponentRegistry::Register<LeaderboardPlace>();
    ComponentRegistry::Register<HealthBarsView>();
    ComponentRegistry::Register<WorldAnchoredElement>();
    // The exposed `time` is both the setting and the live countdown; Start copies it before the
    // countdown changes it.
    ComponentRegistry::Register<ReviveWindow>();
    ComponentRegistry::Register<FakeAdWindow>();
    ComponentRegistry::Register<FakeBannerPanel>();
}

}  // namespace gb::ui
