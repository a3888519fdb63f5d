/*
 * Crafts by stepping through a small state machine, one call at a time: choose and tap a crystal,
 * tap the crafting area once the bench can craft, then wait. Each step notes the frame it began
 * at, and a step that outlasts its frame limit, or a tap that misses, falls back to the plain
 * start strategy. A different room resets the steps, so progress belongs to one visit home.
 */
#include "game/autoplay/CraftNewestCrystal.h"

#include "engine/app/Engine.h"
#include "engine/core/Log.h"
#include "engine/di/Container.h"
#include "game/crafting/ICrystalLevelProvider.h"
#include "game/craftingroom/CraftBench.h"
#include "game/craftingroom/CraftingCrystalView.h"
#include "game/craftingroom/CraftingDeskController.h"
#include "game/craftingroom/CraftingScene.h"
#include "game/craftingroom/RoomTapper.h"

namespace gb::autoplay {

void CraftNewestCrystal::Inject(engine::di::Injector& in) {
    in(engine_)(container_)(crystalLevels_);
}

std::string CraftNewestCrystal::CrystalToCraft(const craftingroom::CraftingScene& room) const {
    std::string newest;
    // Starting at -1 lets a crystal of level 0 win, and the strict comparison below keeps the
    // first of several with the same level.
    std::int32_t newestLevel = -1;
    for (const auto& crystal : room.craftingDesk->CraftingCrystals()) {
        if (!crystal) continue;
        const std::int32_t level = crystalLevels_->GetLevelFor(crystal->CrystalId);
        if (level > newestLevel) {
            newest = crystal->CrystalId;
            newestLevel = level;
        }
    }
    return newest;
}

void CraftNewestCrystal::Begin(Step step) {
    step_ = step;
    stepStartFrame_ = engine_->clock().frameCount();
}

bool CraftNewestCrystal::GiveUp(ui::UiTapper& tapper, const char* why) {
    engine::core::Log::Warning(std::string("<color=yellow>Autoplay:</color> ") + why + "; starting the level");
    // Started is set first, so if the start button cannot be pressed now, later calls keep trying
    // it and do not craft again in this room.
    Begin(Step::Started);
    return start_.ActAtHome(tapper);
}

bool CraftNewestCrystal::ActAtHome(ui::UiTapper& tapper) {
    craftingroom::RoomTapper roomTapper(tapper, *container_);
    craftingroom::CraftingScene* room = roomTapper.OpenRoom();
    if (room != room_.get()) {
        // Every visit home brings a room of its own.
        room_ = room;
        Begin(Step::Choosing);
    }
    if (!room) return start_.ActAtHome(tapper);
    craftingroom::CraftingDeskController& desk = *room->craftingDesk;
    switch (step_) {
        case Step::Choosing: {
            const std::string crystal = CrystalToCraft(*room);
            if (crystal.empty()) {
                Begin(Step::Started);
                return start_.ActAtHome(tapper);
            }
            // Waiting leaves the switch and does not return, so the frame limit below also covers
            // a desk that never becomes ready.
            if (!desk.IsEnabledToInteractWithCrystal()) break;
            if (roomTapper.Tap(crystal) != craftingroom::RoomTapper::Outcome::Tapped)
                return GiveUp(tapper, "the crystal to craft is not on screen");
            engine::core::Log::Info("<color=yellow>Autoplay:</color> crafting the " + crystal);
            Begin(Step::PuttingOnBench);
            return true;
        }
        case Step::PuttingOnBench:
            if (desk.craftBench && desk.craftBench->CanCraft() && desk.IsEnabledToInteractWithCrystal()) {
                if (roomTapper.Tap(craftingroom::RoomTapper::kCraftingArea) !=
                    craftingroom::RoomTapper::Outcome::Tapped)
                    return GiveUp(tapper, "the crafting area is not on screen");
                Begin(Step::Crafting);
                return true;
            }
            break;
        case Step::Crafting:
            break;  // the presentation's end starts the level
        case Step::Started:
            return start_.ActAtHome(tapper);
    }
    // Frames are counted by the engine clock and not by calls, since the driver asks less often
    // than once a frame.
    if (engine_->clock().frameCount() - stepStartFrame_ > kFramesPerStep)
        return GiveUp(tapper, "crafting did not go on");
    return false;
}

}  // namespace gb::autoplay
