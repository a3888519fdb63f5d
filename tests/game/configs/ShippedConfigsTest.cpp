/*
 * Loads the configuration files shipped with the game through the real fetcher and parser and
 * checks rules that span several of them. The level order is the reference: level configurations,
 * tutorial flags and weapon rewards have to agree with it. The fixture fetches everything in its
 * constructor, and each test then parses the keys it needs. A change to the shipped data that
 * breaks one of these agreements fails here, even if each file parses by itself.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "game/ads/InterstitialConfig.h"
#include "game/configs/ConfigFetcher.h"
#include "game/configs/Parser.h"
#include "game/configs/ResourcesConfigWrapper.h"
#include "game/levels/LevelBasedConfigs.h"
#include "game/levels/LevelsSettingsConfig.h"
#include "game/wallet/WalletConfig.h"
#include "support/HeadlessEngine.h"

namespace gb::configs::test {
namespace {
using Strings = std::vector<std::string>;

// The game's shipped configuration, read as the start-up reads it.
class ShippedConfigsTest : public ::testing::Test {
protected:
    // The members are initialised before this body runs, so the engine is up and the fetcher
    // exists. The resources wrapper finishes its fetch at once, so the values can be read without
    // waiting.
    ShippedConfigsTest() {
        fetcher->SetServiceWrapper(std::make_shared<ResourcesConfigWrapper>());
        fetcher->StartFetching();
    }
    template <class T>
    T Read(const char* key, bool multi = false) {
        // With multi set the key is a prefix, and the values of the matching keys are read as one
        // list: "level_" gathers the level files. Otherwise the key names one value.
        return parser.ParseJson<T>(multi ? fetcher->GetMultiConfigOf(key) : fetcher->GetConfigOf(key));
    }

    // Declared first, so the engine is created before the fetcher and destroyed after it.
    gb::test::HeadlessEngine host;
    std::shared_ptr<ConfigFetcher> fetcher = ConfigFetcher::Create("Resources Configs", "Resources Configs");
    Parser parser;
};

TEST_F(ShippedConfigsTest, TheLevelListPlaysTutorialsThenMainLevelsAndCyclesFromALaterOne) {
    auto order = Read<levels::StraightLevelsOrder>("levels_order");
    auto configs = Read<std::vector<levels::LevelConfig>>("level_", true);
    EXPECT_EQ(order.TutorialLevelsOrder.size(), 2u);
    EXPECT_GE(order.MainLevelsOrder.size(), 24u);
    EXPECT_TRUE(order.CyclingEnabled);
    EXPECT_FALSE(order.RandomEnabled);
    // Cycling has to start after the first main level but still inside the list: with 24 main
    // levels the start number may be 2 to 24.
    EXPECT_GT(order.CyclingStartNumber, 1);
    EXPECT_LE(order.CyclingStartNumber, static_cast<int>(order.MainLevelsOrder.size()));

    // The configurations are in play order: the level bars count positions in this list.
    Strings played = order.TutorialLevelsOrder;
    // Tutorials come first, then the main levels. This joined list is what the configurations are
    // compared with, in order.
    played.insert(played.end(), order.MainLevelsOrder.begin(), order.MainLevelsOrder.end());
    Strings listed;
    const std::set<std::string> areas = {"Area_Meadow", "Area_Desert", "Area_Snow", "Area_Volcano"};
    std::set<std::string> usedAreas;
    for (const auto& config : configs) {
        listed.push_back(config.LevelId);
        EXPECT_TRUE(areas.count(config.AreaId)) << config.AreaId;
        usedAreas.insert(config.AreaId);
        // The flag in each level's own file repeats what the order file says, so the two are
        // checked against each other.
        const bool tutorial =
            std::count(order.TutorialLevelsOrder.begin(), order.TutorialLevelsOrder.end(), config.LevelId) > 0;
        EXPECT_EQ(config.IsTutorial, tutorial) << config.LevelId;
    }
    EXPECT_EQ(listed, played);
    // A set drops repeated ids, so equal sizes mean that no level is listed twice.
    EXPECT_EQ(std::set<std::string>(listed.begin(), listed.end()).size(), listed.size());
    // The loop above rules out unknown areas; this also requires each of the four to be used by
    // some level.
    EXPECT_EQ(usedAreas, areas);
}

TEST_F(ShippedConfigsTest, EveryAnimalCrystalIsGrantedOnceAndTheFirstLevelGrantsOne) {
    auto order = Read<levels::StraightLevelsOrder>("levels_order");
    auto rewards = Read<levels::LevelWeaponConfig>("weapon_levels_settings").LevelsWeapons;
    const std::set<std::string> crystals = {"Spider", "Bat",       "Turtle", "Tiger", "Rino",  "Monkey",
                                            "Acne",   "Cockroach", "Cowboy", "Frog",  "Poppy", "Siren"};
    Strings played = order.TutorialLevelsOrder;
    played.insert(played.end(), order.MainLevelsOrder.begin(), order.MainLevelsOrder.end());

    std::set<std::string> granted;
    for (const auto& reward : rewards) {
        auto at = std::find(played.begin(), played.end(), reward.LevelId);
        // A reward for a level outside the play order could not be earned, so the test stops at
        // the first one.
        ASSERT_NE(at, played.end()) << reward.LevelId;
        EXPECT_TRUE(crystals.count(reward.ReceivedItemId)) << reward.ReceivedItemId;
        // insert() reports false in its second member when the id was already there, which reveals
        // a crystal granted twice.
        EXPECT_TRUE(granted.insert(reward.ReceivedItemId).second) << reward.ReceivedItemId << " twice";
    }
    // Together with the duplicate check this means exactly one reward for each of the twelve
    // crystals.
    EXPECT_EQ(granted, crystals);
    ASSERT_FALSE(rewards.empty());
    // front() needs a list that is not empty. The rewards were just checked, and the loop found
    // their levels in the played list, so that one has entries too.
    EXPECT_EQ(rewards.front().LevelId, played.front());
}

TEST_F(ShippedConfigsTest, NamesDelaysWalletAndAdsHaveUsableValues) {
    auto names = Read<Strings>("names");
    EXPECT_GE(names.size(), 30u);
    EXPECT_EQ(std::set<std::string>(names.begin(), names.end()).size(), names.size());
    EXPECT_TRUE(std::none_of(names.begin(), names.end(), [](const std::string& n) { return n.empty(); }));

    auto delays = Read<levels::LevelSettings>("levels_settings");
    // Both bounds are exclusive, so a delay of 0 or of 10 fails.
    for (float delay : {delays.LevelEndDelay, delays.LevelFailDelay, delays.LevelCompleteDelay}) {
        EXPECT_GT(delay, 0);
        EXPECT_LT(delay, 10);
    }

    // The player starts in the Spider car, so the wallet owns it; every name is a registered currency.
    auto wallet = Read<wallet::WalletDefaults>("wallet_defaults");
    EXPECT_EQ(wallet.Currencies.count("CarSpider"), 1u);
    for (const auto& [currency, amount] : wallet.Currencies) {
        // A currency is either an animal name or that name after "Car": "CarSpider" loses three
        // characters and is looked up as "Spider", while "Spider" is looked up unchanged.
        const bool car = currency.rfind("Car", 0) == 0;
        const std::set<std::string> animals = {"Spider", "Bat",       "Turtle", "Tiger", "Rino",  "Monkey",
                                               "Acne",   "Cockroach", "Cowboy", "Frog",  "Poppy", "Siren"};
        EXPECT_TRUE(animals.count(car ? currency.substr(3) : currency)) << currency;
        EXPECT_GT(amount, 0) << currency;
    }

    auto ads = Read<ads::GeneralInterstitialConfig>("interstitial");
    EXPECT_TRUE(ads.InterstitialsEnabled);
    EXPECT_GT(ads.LevelToShowAd, 2);  // never during the tutorial
    EXPECT_GT(ads.GlobalTimeCapping, 0);
    ASSERT_FALSE(ads.SpecificCappings.empty());
    // The comparison includes the order of the two placements, and it looks at the first capping
    // entry only.
    EXPECT_EQ(ads.SpecificCappings[0].PlacementsGroup, (Strings{"LevelCompleted", "LevelFailed"}));
}

}  // namespace
}  // namespace gb::configs::test
