/*
 * Turns AppsFlyer's conversion callback into Firebase events and user properties. The raw payload
 * is logged first, then parsed, copied to Firebase and logged in parsed form; an exception on the
 * way is logged and goes no further. The campaign name also yields a category, taken from its
 * pipe-separated fields or its bracketed tags. The other callbacks only write to the AppsFlyer
 * log.
 */
#include "game/analytics/AppsFlyerAttribution.h"

#include <algorithm>
#include <cctype>
#include <regex>
#include <vector>

#include "engine/core/Format.h"
#include "engine/core/Log.h"

namespace gb::analytics {
using engine::core::Log;
using Firebase = sdk::IFirebaseAnalyticsSdk;

namespace {

// The lambda takes an unsigned char because std::tolower is undefined for negative values, which a
// plain char can hold for non-ASCII bytes.
std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// An absent cost becomes empty text, which keeps it distinct from a cost of 0 in the user
// properties.
std::string TextOf(const std::optional<float>& value) {
    return value ? Format("{0}", *value) : std::string();
}

}  // namespace

void AppsFlyerAttribution::onConversionDataSuccess(const std::string& conversionData) {
    appsFlyer_->AfLog("didReceiveConversionData", conversionData);
    try {
        const AfAttributionData data = AfAttributionData::Parse(conversionData);
        CopyToFirebase(data);
        Log::Info(data.ToString());
    } catch (const std::exception& e) {
        Log::Exception(e);
    }
}

void AppsFlyerAttribution::CopyToFirebase(const AfAttributionData& data) {
    // The first-open event is sent for a first launch even when the campaign is empty. Absent
    // costs go out as 0 here, unlike in the user properties below.
    if (data.IsFirstLaunch) {
        firebase_->LogEvent("af_first_open", {{Firebase::kParameterCampaign, data.Campaign},
                                              {Firebase::kParameterSource, data.MediaSource},
                                              {"status", data.AfStatus},
                                              {"cost_cents_usd", static_cast<double>(data.CostCentsUsd.value_or(0))},
                                              {"orig_cost", static_cast<double>(data.OrigCost.value_or(0))}});
    }
    // Campaign details do not depend on the first launch: each conversion payload that names a
    // campaign sends them.
    if (!data.Campaign.empty()) {
        firebase_->LogEvent(Firebase::kEventCampaignDetails, {{Firebase::kParameterCampaign, data.Campaign},
                                                              {Firebase::kParameterSource, data.MediaSource}});
    }
    const std::pair<const char*, std::string> properties[] = {{"af_campaign", data.Campaign},
                                                              {"af_campaign_id", data.CampaignID},
                                                              {"af_cost_cents", TextOf(data.CostCentsUsd)},
                                                              {"af_orig_cost", TextOf(data.OrigCost)},
                                                              {"af_media_source", data.MediaSource},
                                                              {"af_status", data.AfStatus},
                                                              {"af_adgroup_id", data.AdGroupID},
                                                              {"af_adset", data.Adset},
                                                              {"af_adset_id", data.AdsetID},
                                                              {"af_cpi", data.Cpi},
                                                              {"af_channel", data.AfChannel}};
    // All of these properties are set on each payload, empty values included, so they follow the
    // latest attribution. The category below is set only on a first launch with a campaign.
    for (const auto& [name, value] : properties) firebase_->SetUserProperty(name, value);
    if (data.IsFirstLaunch && !data.Campaign.empty())
        firebase_->SetUserProperty("af_category", extractCategory(data.Campaign));
}

void AppsFlyerAttribution::onConversionDataFail(const std::string& error) {
    appsFlyer_->AfLog("didReceiveConversionDataWithError", error);
}

void AppsFlyerAttribution::onAppOpenAttribution(const std::string& attributionData) {
    appsFlyer_->AfLog("onAppOpenAttribution", attributionData);
}

void AppsFlyerAttribution::onAppOpenAttributionFailure(const std::string& error) {
    appsFlyer_->AfLog("onAppOpenAttributionFailure", error);
}

// Tries the schemes in order and returns on the first that fits. A name starting with "0|" is
// settled by its pipe fields alone and never reaches the bracket patterns. An exception from the
// regex library is logged and gives "other".
std::string AppsFlyerAttribution::extractCategory(const std::string& campaign) {
    try {
        if (campaign.rfind("0|", 0) == 0) {
            // Starts with one empty part, so each '|' opens the next one and empty fields keep
            // their position. "0|a|b|Puzzle|x" splits into five parts and gives "puzzle"; "0|a|b"
            // has only three and gives "other".
            std::vector<std::string> parts{std::string()};
            for (char c : campaign) {
                if (c == '|')
                    parts.emplace_back();
                else
                    parts.back().push_back(c);
            }
            return parts.size() > 3 ? Lower(parts[3]) : "other";
        }
        constexpr auto flags = std::regex::ECMAScript | std::regex::icase;
        // Table order decides when several tags occur: "[value][install]" gives "install". Case is
        // ignored and the tag may continue after the keyword, so "[Purchase US]" gives "purch".
        // The patterns are static because compiling a regex is costly.
        static const std::pair<std::regex, const char*> kinds[] = {{std::regex(R"(\[install.*?\])", flags), "install"},
                                                                   {std::regex(R"(\[purch.*?\])", flags), "purch"},
                                                                   {std::regex(R"(\[value.*?\])", flags), "value"}};
        for (const auto& [pattern, kind] : kinds)
            if (std::regex_search(campaign, pattern)) return kind;
        // Skips three bracketed groups in a row and captures the fourth: "[a][b] [c][Word]" gives
        // "Word", with its case kept.
        static const std::regex fourthBracket(R"((?:\[.*?\]\s*?){3}\[(.*?)\])", flags);
        if (std::smatch match; std::regex_search(campaign, match, fourthBracket)) return match[1].str();
    } catch (const std::exception& e) {
        Log::Exception(e);
    }
    return "other";
}

}  // namespace gb::analytics
