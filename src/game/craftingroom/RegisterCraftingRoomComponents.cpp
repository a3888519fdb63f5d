/*
 * Registers the room's behaviour types with the component registry, one call per type. The
 * module's plain classes, such as PlayerWeaponFactory, RoomTapper and LoadCraftingSceneCommand,
 * are not behaviours and so have no entry.
 */
#include "game/craftingroom/RegisterCraftingRoomComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "game/craftingroom/CraftBench.h"
#include "game/craftingroom/CraftGlass.h"
#include "game/craftingroom/CraftModelAnimation.h"
#include "game/craftingroom/CraftPlus.h"
#include "game/craftingroom/CraftedWeaponProviderView.h"
#include "game/craftingroom/CraftingArea.h"
#include "game/craftingroom/CraftingCrystalAnimator.h"
#include "game/craftingroom/CraftingCrystalView.h"
#include "game/craftingroom/CraftingCrystalsSelector.h"
#include "game/craftingroom/CraftingDeskController.h"
#include "game/craftingroom/CraftingScene.h"
#include "game/craftingroom/CraftingScroll.h"
#include "game/craftingroom/CraftingSwipeTutorial.h"
#include "game/craftingroom/CraftingTapTutorial.h"
#include "game/craftingroom/CraftingWeaponView.h"
#include "game/craftingroom/DoorAnimator.h"
#include "game/craftingroom/EntryScenesParent.h"
#include "game/craftingroom/MergeGlassCraft.h"
#include "game/craftingroom/RoomAnchoredLabel.h"
#include "game/craftingroom/TutorialSwipeView.h"
#include "game/craftingroom/TutorialView.h"
#include "game/craftingroom/TweenAnimation.h"
#include "game/craftingroom/TweenAnimationsRandomStarter.h"

namespace gb::craftingroom {

// The list is kept by hand: a new behaviour that templates should name needs its header included
// above and a call here.
void RegisterCraftingRoomComponents() {
    using engine::scene::ComponentRegistry;
    ComponentRegistry::Register<EntryScenesParent>();
    // EntryScenesParent expects this one on the root of the room template and throws when it is
    // not there.
    ComponentRegistry::Register<CraftingScene>();
    ComponentRegistry::Register<CraftingDeskController>();
    ComponentRegistry::Register<CraftingCrystalsSelector>();
    ComponentRegistry::Register<CraftingScroll>();
    ComponentRegistry::Register<CraftingArea>();
    ComponentRegistry::Register<CraftBench>();
    ComponentRegistry::Register<CraftingCrystalView>();
    ComponentRegistry::Register<CraftingWeaponView>();
    ComponentRegistry::Register<CraftGlass>();
    ComponentRegistry::Register<CraftPlus>();
    ComponentRegistry::Register<MergeGlassCraft>();
    // This one looks for a CraftingScene among its parents, so it has an effect only inside a
    // room.
    ComponentRegistry::Register<RoomAnchoredLabel>();
    ComponentRegistry::Register<CraftedWeaponProviderView>();
    ComponentRegistry::Register<CraftingCrystalAnimator>();
    // Its doors, angle and timing are exposed by name through Reflect.
    ComponentRegistry::Register<DoorAnimator>();
    ComponentRegistry::Register<TweenAnimation>();
    ComponentRegistry::Register<TweenAnimationsRandomStarter>();
    ComponentRegistry::Register<CraftModelAnimation>();
    // The two tutorials fetch their views from the container instead of holding references, so a
    // missing view means no hint and no error.
    ComponentRegistry::Register<CraftingTapTutorial>();
    ComponentRegistry::Register<CraftingSwipeTutorial>();
    ComponentRegistry::Register<TutorialView>();
    ComponentRegistry::Register<TutorialSwipeView>();
}

}  // namespace gb::craftingroom
