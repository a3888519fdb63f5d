#pragma once
#include <cstdint>
#include <optional>
#include <string>

namespace gb::analytics {

// The install attribution AppsFlyer delivers as JSON. Text members are empty when absent;
// the date-times stay in the service's text form, which is all that is done with them.
struct AfAttributionData {
    std::optional<std::string> ClickTime;
    std::optional<std::string> InstallTime;
    std::string AfStatus;
    std::string ClickId;
    std::optional<float> CostCentsUsd;
    bool IsFirstLaunch = false;
    std::string AfR;
    std::string Campaign;
    std::string CampaignID;
    std::string MediaSource;
    std::optional<std::int64_t> Timestamp;
    std::string AfClickLookback;
    std::optional<float> OrigCost;
    std::string AdGroupID;
    std::string Adset;
    std::string AdsetID;
    std::string Cpi;
    std::string AfChannel;

    // Throws engine::FormatError for text that is not JSON or has a member of the wrong type.
    static AfAttributionData Parse(const std::string& json);
    std::string ToString() const;

    template <class V>
    static void Reflect(V& v) {
        v("click_time", &AfAttributionData::ClickTime);
        v("install_time", &AfAttributionData::InstallTime);
        v("af_status", &AfAttributionData::AfStatus);
        v("click_id", &AfAttributionData::ClickId);
        v("cost_cents_USD", &AfAttributionData::CostCentsUsd);
        v("is_first_launch", &AfAttributionData::IsFirstLaunch);
        v("af_r", &AfAttributionData::AfR);
        v("campaign", &AfAttributionData::Campaign);
        v("campaign_id", &AfAttributionData::CampaignID);
        v("media_source", &AfAttributionData::MediaSource);
        v("ts", &AfAttributionData::Timestamp);
        v("af_click_lookback", &AfAttributionData::AfClickLookback);
        v("orig_cost", &AfAttributionData::OrigCost);
        v("adgroup_id", &AfAttributionData::AdGroupID);
        v("adset", &AfAttributionData::Adset);
        v("adset_id", &AfAttributionData::AdsetID);
        v("af_cpi", &AfAttributionData::Cpi);
        v("af_channel", &AfAttributionData::AfChannel);
    }
};

}  // namespace gb::analytics
