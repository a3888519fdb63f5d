/*
 * Feeds AppsFlyer conversion callbacks with JSON text and checks what AppsFlyerAttribution passes
 * on to Firebase, to the AppsFlyer log and to the engine log. The raw text is logged first of all
 * as received; parsed fields then become events and user properties. Whether it is the first
 * launch and whether there is a campaign decide which of these are sent. The category tests call
 * the parsing function directly.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "game/analytics/AnalyticsTestSupport.h"
#include "game/analytics/AppsFlyerAttribution.h"

namespace gb::analytics::test {
namespace {

using engine::core::LogCapture;
using engine::core::LogLevel;

// The two SDK doubles must stay declared before attribution, because members are initialized in
// declaration order and its initializer uses both. A new instance starts with empty recordings.
struct Attribution {
    std::shared_ptr<RecordingAppsFlyer> appsFlyer = std::make_shared<RecordingAppsFlyer>();
    std::shared_ptr<RecordingFirebase> firebase = std::make_shared<RecordingFirebase>();
    AppsFlyerAttribution attribution{appsFlyer, firebase};
    LogCapture log;
};

TEST(AttributionTest, AFirstLaunchIsCopiedIntoFirebaseAsEventsAndUserProperties) {
    Attribution a;
    // Mixes strings, numbers and a boolean, leaves out some known members and adds an array under
    // an unknown name, which must not disturb the parsing.
    const std::string json = R"({"af_status": "Non-organic", "media_source": "unity", "campaign": "0|us|rpg|Puzzle|x",
        "campaign_id": "c7", "cost_cents_USD": 12.5, "orig_cost": 0.25, "is_first_launch": true,
        "adgroup_id": "g1", "adset": "s", "adset_id": "s1", "af_cpi": "0.1", "af_channel": "ch",
        "click_time": "2024-05-01 10:00:00.000", "ts": 1714557600, "unknown_member": [1, 2]})";
    a.attribution.onConversionDataSuccess(json);

    EXPECT_EQ(a.appsFlyer->logs, Calls{"didReceiveConversionData: " + json});
    EXPECT_EQ(a.firebase->calls,
              (Calls{"af_first_open(campaign=s:0|us|rpg|Puzzle|x,source=s:unity,status=s:Non-organic,"
                     "cost_cents_usd=d:12.5,orig_cost=d:0.25)",
                     "campaign_details(campaign=s:0|us|rpg|Puzzle|x,source=s:unity)"}));
    // The order is part of the check. The category comes last: the fourth part of the campaign
    // between bars, "Puzzle", in lower case.
    EXPECT_EQ(a.firebase->properties,
              (Calls{"af_campaign=0|us|rpg|Puzzle|x", "af_campaign_id=c7", "af_cost_cents=12.5", "af_orig_cost=0.25",
                     "af_media_source=unity", "af_status=Non-organic", "af_adgroup_id=g1", "af_adset=s",
                     "af_adset_id=s1", "af_cpi=0.1", "af_channel=ch", "af_category=puzzle"}));
    // Members absent from the JSON, such as the install time and click id, appear with nothing
    // after the colon.
    EXPECT_TRUE(a.log.Contains(
        "ClickTime: 2024-05-01 10:00:00.000, InstallTime: , AfStatus: Non-organic, ClickId: , CostCentsUsd: 12.5, "
        "IsFirstLaunch: True, AfR: , Campaign: 0|us|rpg|Puzzle|x, MediaSource: unity, Timestamp: 1714557600, "
        "AfClickLookback: , OrigCost: 0.25"));
}

TEST(AttributionTest, AFirstLaunchWithoutCostsSendsZeroesAndEmptyProperties) {
    Attribution a;
    a.attribution.onConversionDataSuccess(R"({"is_first_launch": true, "af_status": "Organic"})");
    // A missing cost is the number 0 in the event but empty text in the user property, so the
    // properties still tell "unknown" from "free".
    EXPECT_EQ(a.firebase->calls,
              Calls{"af_first_open(campaign=s:,source=s:,status=s:Organic,cost_cents_usd=d:0,orig_cost=d:0)"});
    ASSERT_EQ(a.firebase->properties.size(), 11u);  // no campaign: no details event, no category
    EXPECT_EQ(a.firebase->properties[2], "af_cost_cents=");
    EXPECT_EQ(a.firebase->properties[3], "af_orig_cost=");
}

TEST(AttributionTest, ALaterLaunchOnlySetsTheUserProperties) {
    Attribution a;
    a.attribution.onConversionDataSuccess(R"({"is_first_launch": false, "campaign": "[Install_US] spring"})");
    // The campaign alone is enough for campaign_details; af_first_open is missing because this is
    // not a first launch.
    EXPECT_EQ(a.firebase->calls, Calls{"campaign_details(campaign=s:[Install_US] spring,source=s:)"});
    // One fewer than the twelve of a first launch with a campaign.
    EXPECT_EQ(a.firebase->properties.size(), 11u);
}

TEST(AttributionTest, MalformedAttributionIsLoggedAndCopiesNothing) {
    // In turn: JSON that breaks off, text where a boolean belongs, text where a number belongs, an
    // array instead of an object, and no text at all.
    for (const std::string json : {R"({"is_first_launch": true, "campaign": )", R"({"is_first_launch": "yes"})",
                                   R"({"cost_cents_USD": "12"})", R"([1, 2])", ""}) {
        // Built anew for each input, so the counts below belong to one input alone.
        Attribution a;
        a.attribution.onConversionDataSuccess(json);
        // A wrong type in a single member is enough to stop the whole copy; no event or property
        // goes out before the parsing has succeeded.
        EXPECT_TRUE(a.firebase->calls.empty()) << json;
        EXPECT_TRUE(a.firebase->properties.empty()) << json;
        EXPECT_EQ(a.log.Count(LogLevel::Error), 1u) << json;
        EXPECT_EQ(a.appsFlyer->logs.size(), 1u) << json;
    }
}

TEST(AttributionTest, TheOtherCallbacksOnlyLogTheirData) {
    Attribution a;
    a.attribution.onConversionDataFail("timeout");
    a.attribution.onAppOpenAttribution("{}");
    a.attribution.onAppOpenAttributionFailure("gone");
    EXPECT_EQ(a.appsFlyer->logs, (Calls{"didReceiveConversionDataWithError: timeout", "onAppOpenAttribution: {}",
                                        "onAppOpenAttributionFailure: gone"}));
    EXPECT_TRUE(a.firebase->calls.empty());
}

// Two schemes are covered. With bars, the fourth part counts, in lower case: "0|a|b|RACING" gives
// "racing", while three parts give "other". With brackets, the keywords install, purch and value
// are found regardless of case; otherwise the fourth bracket is taken with its case kept, as in
// "Arcade", and spaces between brackets do not matter. What fits neither is "other".
TEST(AttributionTest, TheCampaignCategoryFollowsTheNamingSchemes) {
    const std::pair<std::string, std::string> cases[] = {
        {"0|a|b|Puzzle|x", "puzzle"},
        {"0|a|b|RACING", "racing"},
        {"0|a|b", "other"},
        {"[Install_US] broad", "install"},
        {"spring [PURCHASE-high]", "purch"},
        {"[value_7d]", "value"},
        {"[us][tier1][video][Arcade][x]", "Arcade"},
        {"[us] [tier1] [video] [Arcade]", "Arcade"},
        {"[us][tier1][Arcade]", "other"},
        {"plain campaign", "other"},
        {"", "other"},
    };
    for (const auto& [campaign, category] : cases)
        EXPECT_EQ(AppsFlyerAttribution::extractCategory(campaign), category) << campaign;
}

}  // namespace
}  // namespace gb::analytics::test
