// The rules behind the crafting room: recipe matching, the level <-> crystal look-ups, the
// currency top-up before home opens, the last crystal after a won level, and the car-usage save
// block, over the real saves and wallet modules.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/core/BindSignalCommandToBinder.h"
#include "game/crafting/CarUsageSave.h"
#include "game/crafting/CrystalLevelProvider.h"
#include "game/crafting/Currencies.h"
#include "game/crafting/LastCrystalProvider.h"
#include "game/crafting/MissingCurrenciesFetcher.h"
#include "game/crafting/NewCurrenciesFetcher.h"
#include "game/crafting/PlayerCraftStatistic.h"
#include "game/crafting/SetUnlockedCrystalAsLastCommand.h"
#include "game/crafting/WeaponCrafter.h"
#include "game/crafting/WeaponCraftingSettings.h"
#include "game/levels/AddCurrentLevelItemsToBackpackCommand.h"
#include "game/levels/LevelsTest.h"

namespace gb::crafting::test {
namespace {

using levels::test::LevelData;
using nlohmann::json;

// ---- recipes ---------------------------------------------------------------------------------

TEST(WeaponCraftingReceiptTest, MatchesItsTwoComponentsInTheOrderItAllows) {
    // The last field decides whether the two components may come in either order.
    const WeaponCraftingReceipt either{"R", "A", "B", true};
    const WeaponCraftingReceipt ordered{"R", "A", "B", false};
    struct Case {
        const WeaponCraftingReceipt& receipt;
        std::string first, second;
        bool craftable;
    };
    // Equal parts, a different letter case and empty strings all fail even on the recipe that
    // allows either order, so matching compares the exact pair.
    const Case cases[] = {
        {either, "A", "B", true},   {either, "B", "A", true},  {ordered, "A", "B", true},
        {ordered, "B", "A", false}, {either, "A", "A", false}, {either, "a", "B", false},  // exact, case included
        {either, "A", "", false},   {either, "", "", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.receipt.CheckIfCraftableWith(c.first, c.second), c.craftable)
            << c.first << " + " << c.second << (c.receipt.receiptIsCommutative ? " (either order)" : " (in order)");

    // Starts with a leftover value so that the failing call below can be seen to clear it: on
    // failure the out parameter becomes empty and does not keep the previous answer.
    std::string partner = "stale";
    EXPECT_TRUE(either.CanBeCompletedWith("B", partner));
    EXPECT_EQ(partner, "A");
    // The ordered recipe has to begin with A, so holding B first leaves nothing that could
    // complete it.
    EXPECT_FALSE(ordered.CanBeCompletedWith("B", partner));
    EXPECT_EQ(partner, "");

    // A recipe with one empty slot needs a single component. With the order free the filled slot
    // may be either one; with the order fixed it has to be the first, which is why the third case
    // fails.
    EXPECT_TRUE((WeaponCraftingReceipt{"R", "A", "", true}.CheckIfCraftableWith("A")));
    EXPECT_TRUE((WeaponCraftingReceipt{"R", "", "A", true}.CheckIfCraftableWith("A")));
    EXPECT_FALSE((WeaponCraftingReceipt{"R", "", "A", false}.CheckIfCraftableWith("A")));
    // One part of a two-part recipe is not enough.
    EXPECT_FALSE(either.CheckIfCraftableWith("A"));
}

class WeaponCrafterTest : public ::testing::Test {
protected:
    // Fills the settings before Initialize runs, then hands out the container's single crafter.
    // Call it once per test, since each call adds the bindings again.
    WeaponCrafter& Crafter(std::vector<WeaponCraftingReceipt> receipts) {
        settings.receipts = std::move(receipts);
        container.Bind<WeaponCraftingSettings>().FromInstance(&settings);
        container.Bind<WeaponCrafter>().AsSingle();
        auto& crafter = container.Resolve<WeaponCrafter>();
        crafter.Initialize();
        return crafter;
    }

    // Bound into the container by address, so it is declared first and destroyed last.
    WeaponCraftingSettings settings;
    engine::di::Container container;
};

TEST_F(WeaponCrafterTest, ComponentsAndPartnersKeepFirstSeenOrderAndTheFirstMatchingRecipeWins) {
    // The recipes overlap on purpose: Bat stands in three of them, and the first and last name the
    // same pair in opposite order.
    auto& crafter = Crafter({{"BatCar", "Bat", "Wings", true},
                             {"SpiderCar", "Spider", "Legs", false},
                             {"BatCar2", "Bat", "Sonar", true},
                             {"WingsCar", "Wings", "Bat", true}});

    // Read recipe by recipe, first slot before second, with repeats dropped: Bat and Wings, then
    // Spider and Legs, then only Sonar is new, and the last recipe adds nothing.
    EXPECT_EQ(crafter.GetCraftComponents(), (std::vector<std::string>{"Bat", "Wings", "Spider", "Legs", "Sonar"}));
    // Two recipes name the bat: both partners, in recipe order; the first one is the part shown.
    EXPECT_EQ(crafter.GetCraftComponentsFor("Bat"), (std::vector<std::string>{"Wings", "Sonar"}));
    EXPECT_EQ(crafter.GetCraftComponentsFor("Legs"), std::vector<std::string>{});  // not in either order

    ASSERT_TRUE(crafter.TryCraftWith("Wings", "Bat"));
    // BatCar and WingsCar both accept this pair, and the one listed earlier is returned.
    EXPECT_EQ(crafter.TryCraftWith("Wings", "Bat")->Id, "BatCar");
    EXPECT_EQ(crafter.TryCraftWith("Sonar", "Bat")->Id, "BatCar2");
    EXPECT_EQ(crafter.TryCraftWith("Spider", "Legs")->Id, "SpiderCar");
    // The same two parts as the line above, reversed, and that recipe fixes its order.
    EXPECT_FALSE(crafter.TryCraftWith("Legs", "Spider"));
    EXPECT_FALSE(crafter.TryCraftWith("Bat", "Legs"));
}

// Works on the settings resource the game loads, not on a made-up list, so changing a recipe there
// can fail this test. A crystal added to the game has to be added to the list below to be covered.
TEST_F(WeaponCrafterTest, TheShippedRecipesPairEveryCrystalWithItsOwnWeaponPart) {
    auto shipped = engine::scene::Resources::Load<WeaponCraftingSettings>("Settings/WeaponCraftingSettings");
    ASSERT_TRUE(shipped);
    auto& crafter = Crafter(shipped->receipts);
    for (const char* crystal : {"Spider", "Bat", "Turtle", "Tiger", "Rino", "Monkey", "Acne", "Cockroach", "Cowboy",
                                "Frog", "Poppy", "Siren"}) {
        const auto partners = crafter.GetCraftComponentsFor(crystal);
        ASSERT_FALSE(partners.empty()) << crystal;
        // Takes the first partner, the same choice that decides which part is shown, and expects
        // the crafted id to equal the crystal id.
        const auto receipt = crafter.TryCraftWith(crystal, partners.front());
        ASSERT_TRUE(receipt) << crystal;
        EXPECT_EQ(receipt->Id, crystal);  // a crafted result is the car type of its crystal
    }
}

// ---- services over the real saves and wallet -------------------------------------------------

class CraftingLogicTest : public levels::test::LevelsTest {
protected:
    // Registers the save block's type before a test can start an app, so the block is known by the
    // time saves are handled.
    CraftingLogicTest() { saves::SaveComponentTypes::Register<CarUsageSave>(); }

    // Tutorial t1, t2 grant the bat and the spider; a grants the turtle, b nothing.
    std::unique_ptr<gb::test::SavesApp> StartCrafting() {
        LevelData data = levels::test::ExampleLevels();
        // The bat is granted twice, by t1 and by d. The tests use this to check that the look-up
        // takes the first record and that a crystal already held does not become the last crystal
        // again.
        data.rewards.LevelsWeapons = {{"t1", "Bat"}, {"t2", "Spider"}, {"a", "Turtle"}, {"d", "Bat"}};
        return Start(data, [](engine::di::Container& c) {
            c.BindInterfacesTo<CrystalLevelProvider>().AsSingle();
            c.Bind<ILastCrystalProvider>().To<LastCrystalProvider>().AsSingle();
            c.Bind<NewCurrenciesFetcher>().AsSingle();
            c.Bind<MissingCurrenciesFetcher>().AsSingle();
            c.BindInterfacesAndSelfTo<PlayerCraftStatistic>().AsSingle().NonLazy();
            // The order of the two commands matters. The first one compares the level's crystal
            // with what the player holds, so it has to run before the second credits that crystal;
            // the other way round, a new crystal would already look owned and the last crystal
            // would never change.
            core::BindSignalToCommand<flow::LevelCompleted>(c)
                .To<SetUnlockedCrystalAsLastCommand>()
                .To<levels::AddCurrentLevelItemsToBackpackCommand>();
        });
    }

    // Reads the amount by currency type; a currency the player was never given reads as 0.
    static double Held(gb::test::SavesApp& app, const wallet::ICurrencyType& currency) {
        return app.Wallet().GetAmountOf(currency).value;
    }
};

// Level numbers count from 1 through the tutorial and on into the main levels: t1 is 1, t2 is 2, a
// is 3 and b is 4. Asking for a crystal or a level that the reward table lacks throws, so callers
// check with HasCrystalOn first.
TEST_F(CraftingLogicTest, LevelAndCrystalLookUpsFollowTheRewardTableAndTheLevelOrder) {
    auto app = StartCrafting();
    auto& crystals = app->Get<ICrystalLevelProvider>();

    EXPECT_EQ(crystals.GetCrystalIdFor("t2"), "Spider");
    EXPECT_TRUE(crystals.HasCrystalOn("a"));
    EXPECT_FALSE(crystals.HasCrystalOn("b"));
    EXPECT_EQ(crystals.GetLevelFor("Spider"), 2);  // the second tutorial level
    EXPECT_EQ(crystals.GetLevelFor("Turtle"), 3);  // main levels follow the tutorial ones
    EXPECT_EQ(crystals.GetLevelFor("Bat"), 1);     // the first record granting it
    EXPECT_THROW(crystals.GetLevelFor("Frog"), InvalidOperationError);
    EXPECT_THROW(crystals.GetCrystalIdFor("b"), InvalidOperationError);

    EXPECT_TRUE(crystals.HasCrystalOnCurrentLevel());
    EXPECT_EQ(crystals.GetCurrentCrystalId(), "Bat");
    // The index counts from 0, unlike the level numbers, and is -1 on a level without a crystal,
    // where asking for the id throws.
    EXPECT_EQ(crystals.GetCurrentCrystalIndex(), 0);
    app->Get<levels::ILevelProvider>().MoveTo(4);  // b
    EXPECT_FALSE(crystals.HasCrystalOnCurrentLevel());
    EXPECT_EQ(crystals.GetCurrentCrystalIndex(), -1);
    EXPECT_THROW(crystals.GetCurrentCrystalId(), InvalidOperationError);
}

TEST_F(CraftingLogicTest, TheTopUpGivesTheDefaultsAndTheCrystalsOfEveryLevelPassed) {
    auto app = StartCrafting();
    auto& wallet = app->Wallet();
    // A reference into the app's own configuration, so the assignment below changes what the
    // fetchers read.
    auto& defaults = app->Get<wallet::WalletConfig>().Defaults;
    defaults.Currencies = {{"CarSpider", 1}, {"Frog", 2}};
    // Leaves Frog partly covered, one held of two required, while CarSpider is not held at all.
    // The two defaults therefore exercise different paths with different log lines.
    wallet.Add(app->Get<wallet::MoneyFactory>().Create("Frog", 1), "test");
    // Runs both fetchers in a fixed order, the defaults first and then the crystals of passed
    // levels.
    auto fetch = [&] {
        app->Get<NewCurrenciesFetcher>().FetchDefaults();
        app->Get<MissingCurrenciesFetcher>().FetchMissingCurrencies();
    };

    host.log.Clear();
    fetch();  // level 1: the defaults only
    EXPECT_EQ(Held(*app, CarSpider::SingleInstance()), 1);
    EXPECT_EQ(Held(*app, Frog::SingleInstance()), 2);
    // The current level's own crystal is not part of the top-up; t1 grants the bat, but t1 has not
    // been passed yet.
    EXPECT_EQ(Held(*app, Bat::SingleInstance()), 0);
    EXPECT_TRUE(host.log.Contains("Fetching new currency type. Id: CarSpider, amount: 1."));
    // Only the difference is added: 2 required less 1 held gives 1.
    EXPECT_TRUE(host.log.Contains("Fetching required currency. Id: Frog, amount required: 2, missing amount: 1."));

    // Moving to level 5 counts levels 1 to 4 as passed without any LevelCompleted signal, so the
    // crystals can only come from the top-up.
    app->Get<levels::ILevelProvider>().MoveTo(5);  // t1, t2, a and b are passed
    fetch();
    EXPECT_EQ(Held(*app, Bat::SingleInstance()), 1);
    EXPECT_EQ(Held(*app, Spider::SingleInstance()), 1);
    EXPECT_EQ(Held(*app, Turtle::SingleInstance()), 1);
    EXPECT_EQ(Held(*app, CarSpider::SingleInstance()), 1);

    // What is held already is left alone: nothing more is added on a second visit.
    host.log.Clear();
    fetch();
    // A repeated fetch has to be silent as well as harmless, so the absence of warnings is checked
    // along with the amount.
    EXPECT_EQ(host.log.Count(engine::core::LogLevel::Warning), 0u);
    EXPECT_EQ(Held(*app, Bat::SingleInstance()), 1);
}

TEST_F(CraftingLogicTest, ADefaultNamingNoCurrencyIsAnErrorLineAndTheOthersStillArrive) {
    auto app = StartCrafting();
    // The unknown name stands first in the list, so Siren arriving proves that the loop carries on
    // after the error.
    app->Get<wallet::WalletConfig>().Defaults.Currencies = {{"Gold", 10}, {"Siren", 1}};
    host.log.Clear();

    app->Get<NewCurrenciesFetcher>().FetchDefaults();
    app->Get<MissingCurrenciesFetcher>().FetchMissingCurrencies();

    EXPECT_EQ(Held(*app, Siren::SingleInstance()), 1);
    EXPECT_TRUE(host.log.ContainsPart("Cannot fetch the currency \"Gold\""));
}

TEST_F(CraftingLogicTest, ACrystalMetForTheFirstTimeBecomesTheLastCrystalBeforeItIsCredited) {
    auto app = StartCrafting();
    auto& last = app->Get<ILastCrystalProvider>();
    EXPECT_EQ(last.LastCrystal(), "Spider");  // a fresh install
    EXPECT_EQ(last.LastCrystalEnum(), cars::CarType::Spider);

    // Both bound commands answer this signal: the bat becomes the last crystal and is then
    // credited once.
    Fire<flow::LevelCompleted>(*app);  // t1 grants the bat, not held yet
    host.Step();
    EXPECT_EQ(last.LastCrystal(), "Bat");
    EXPECT_EQ(Held(*app, Bat::SingleInstance()), 1);

    // Set back to Spider so that a wrong change to Bat on level d would show.
    last.SetLastCrystal("Spider");
    app->Get<levels::ILevelProvider>().MoveTo(6);  // d grants the bat again: held, so nothing changes
    Fire<flow::LevelCompleted>(*app);
    host.Step();
    EXPECT_EQ(last.LastCrystal(), "Spider");

    // With no crystal on the level, the command has to leave the last crystal alone and must not
    // ask for an id, which would throw.
    app->Get<levels::ILevelProvider>().MoveTo(4);  // b grants nothing
    Fire<flow::LevelCompleted>(*app);
    host.Step();
    EXPECT_EQ(last.LastCrystal(), "Spider");
}

TEST_F(CraftingLogicTest, ALastCrystalNamingNoCarTypeIsAnErrorLineAndTheDefaultAgain) {
    auto app = StartCrafting();
    auto& last = app->Get<ILastCrystalProvider>();
    // The setter takes the string as it is; the mistake only comes to light when the value is read
    // as a car type.
    last.SetLastCrystal("bat");  // case counts
    host.log.Clear();

    // This read also repairs the stored value, so it has to come before the checks of the log line
    // and of the string.
    EXPECT_EQ(last.LastCrystalEnum(), cars::CarType::Spider);
    EXPECT_TRUE(host.log.Contains("The last crystal \"bat\" is not a car type; it is Spider again"));
    EXPECT_EQ(last.LastCrystal(), "Spider");
    Fire<flow::LevelStarted>(*app);  // a level still starts, with the default car
    EXPECT_TRUE(app->Get<PlayerCraftStatistic>().WasUsed("Spider"));
}

TEST_F(CraftingLogicTest, UsedCarTypesAreRecordedOnceInOrderWithTheirBattlesAndSurviveARestart) {
    {
        // The inner scope ends the first app before the second one starts, so what the second app
        // knows can only come from the save.
        auto app = StartCrafting();
        auto& statistic = app->Get<PlayerCraftStatistic>();
        EXPECT_TRUE(statistic.UsedCarTypes().empty());

        // One start with the spider and two with the bat: the type list gains each car once, in
        // order of first use, while the counts become Spider 1 and Bat 2.
        Fire<flow::LevelStarted>(*app);  // a fresh install drives the spider
        app->Get<ILastCrystalProvider>().SetLastCrystal("Bat");
        Fire<flow::LevelStarted>(*app);
        Fire<flow::LevelStarted>(*app);

        EXPECT_EQ(statistic.UsedCarTypes(), (std::vector<cars::CarType>{cars::CarType::Spider, cars::CarType::Bat}));
        EXPECT_TRUE(statistic.WasUsed("Bat"));
        EXPECT_FALSE(statistic.WasUsed("Frog"));
        // The save has to be written before the stored block is read back.
        WriteRequestedSave(*app);
        // Car types are stored by name, and the battle counts are keyed by the same names.
        EXPECT_EQ(StoredBlock("CarUsageSave"),
                  (json{{"UsedCarTypes", {"Spider", "Bat"}}, {"BattlesDriven", {{"Bat", 2}, {"Spider", 1}}}}));
    }
    auto app = StartCrafting();
    auto& statistic = app->Get<PlayerCraftStatistic>();
    // The order of first use survives the restart. The counts live in a map sorted by name, so
    // they could not restore that order.
    EXPECT_EQ(statistic.UsedCarTypes(), (std::vector<cars::CarType>{cars::CarType::Spider, cars::CarType::Bat}));
    EXPECT_EQ(statistic.BattlesDriven(), (std::map<std::string, std::int32_t>{{"Bat", 2}, {"Spider", 1}}));
}

TEST_F(CraftingLogicTest, NegativeBattleCountsInASaveAreAnErrorLineAndTheRestIsKept) {
    auto app = StartCrafting();
    auto& statistic = app->Get<PlayerCraftStatistic>();
    CarUsageSave save;
    // Frog appears twice to show that loading drops repeats, just as recording does.
    save.UsedCarTypes = {cars::CarType::Frog, cars::CarType::Frog, cars::CarType::Bat};
    save.BattlesDriven = {{"Frog", 3}, {"Bat", -2}};
    host.log.Clear();

    // Handed over directly, without a save file, since a normal run of the statistic would not
    // produce such values.
    statistic.Deserialize(save, engine::serial::UtcDateTime::Now());

    // The bad count costs Bat only its entry in the battle counts; it still stands as a used car
    // type, because the two fields are checked separately.
    EXPECT_EQ(statistic.UsedCarTypes(), (std::vector<cars::CarType>{cars::CarType::Frog, cars::CarType::Bat}));
    EXPECT_EQ(statistic.BattlesDriven(), (std::map<std::string, std::int32_t>{{"Frog", 3}}));
    EXPECT_TRUE(host.log.Contains("CarUsageSave: Bat was driven in -2 battles; the count is left out"));
}

}  // namespace
}  // namespace gb::crafting::test
