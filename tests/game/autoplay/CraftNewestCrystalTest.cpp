// The autoplayer at home in the real game: it crafts through the room's own input path, and the
// end of the crafting presentation, not the start button, takes it into the next level.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/di/SignalBus.h"
#include "game/autoplay/AutoplayDriver.h"
#include "game/autoplay/CraftNewestCrystal.h"
#include "game/battle/Battle.h"
#include "game/cars/PlayerView.h"
#include "game/crafting/ICraftedWeaponProvider.h"
#include "game/crafting/ILastCrystalProvider.h"
#include "game/craftingroom/EntryScenesParent.h"
#include "game/signals/CraftingEnded.h"
#include "game/spawning/CharacterViewsProvider.h"
#include "game/ui/UiTapper.h"
#include "game/wallet/IWallet.h"
#include "game/wallet/MoneyFactory.h"

namespace gb::autoplay {
namespace {

using battle::test::Battle;

// Home, a crafting presentation and a level's start fit well inside this.
constexpr int kFramesAtHome = 1500;

// The real game, booted and at home, where the player owns these crystals.
class HomeVisit {
public:
    explicit HomeVisit(const std::vector<std::string>& owned) : game(Battle::AtHome{}) {
        app().Resolve<engine::di::SignalBus>().Subscribe<flow::CraftingEnded>(
            std::function<void()>([this] { ++craftingsEnded; }));
        auto& factory = app().Resolve<wallet::MoneyFactory>();
        for (const auto& crystal : owned) app().Resolve<wallet::IWallet>().Add(factory.Create(crystal, 1), "test");
        // A room opened afresh shows what is owned now.
        app().Resolve<craftingroom::EntryScenesParent>().SpawnCraftingScene();
        game.Step(2);
    }
    engine::di::Container& app() { return game.app(); }

    // Acts at home the way the driver does, until a level has started; the player's car, if one came.
    cars::PlayerView* PlayUntilTheLevelStarts(IHomeStrategy& home) {
        auto& tapper = app().Resolve<ui::UiTapper>();
        auto& views = app().Resolve<spawning::CharacterViewsProvider>();
        const int until = game.host.frame() + kFramesAtHome;
        while (game.host.frame() < until && !views.Player()) {
            const bool inRoom = app().Resolve<craftingroom::EntryScenesParent>().InstantiatedScene();
            const bool pressed = inRoom && home.ActAtHome(tapper);
            game.Step(pressed ? AutoplayDriver::kFramesAfterPress : AutoplayDriver::kFramesBetweenLooks);
        }
        return views.Player();
    }

    Battle game;
    int craftingsEnded = 0;
};

TEST(CraftNewestCrystal, CraftsTheNewestOwnedCrystalAndItsPresentationStartsTheLevel) {
    const struct {
        std::vector<std::string> owned;
        std::string crafted;  // empty: nothing to craft, START is pressed
        cars::CarType car;
    } cases[] = {
        {{}, "", cars::CarType::Spider},
        {{"Bat"}, "Bat", cars::CarType::Bat},
        {{"Turtle", "Bat", "Spider"}, "Turtle", cars::CarType::Turtle},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.crafted.empty() ? std::string("nothing owned") : c.crafted);
        HomeVisit visit(c.owned);
        auto home = visit.app().Instantiate<CraftNewestCrystal>();

        cars::PlayerView* player = visit.PlayUntilTheLevelStarts(*home);
        ASSERT_TRUE(player) << "no level started";
        EXPECT_EQ(player->Type(), c.car);
        EXPECT_EQ(visit.craftingsEnded, c.crafted.empty() ? 0 : 1);
        const auto& crafted = visit.app().Resolve<crafting::ICraftedWeaponProvider>().LastCraftedWeapon();
        EXPECT_EQ(crafted.Id, c.crafted.empty() ? "FlamethrowerPlayerWeapon" : c.crafted);
        EXPECT_EQ(visit.app().Resolve<crafting::ILastCrystalProvider>().LastCrystal(),
                  c.crafted.empty() ? "Spider" : c.crafted);
        const auto& log = visit.game.host.log;
        EXPECT_EQ(log.Texts(engine::core::LogLevel::Error), std::vector<std::string>());
        EXPECT_EQ(log.Texts(engine::core::LogLevel::Warning), std::vector<std::string>());
    }
}

}  // namespace
}  // namespace gb::autoplay
