/*
 * Declares one contract for asking about, showing and observing ads, which both the ad networks
 * and the game's advertiser extend. Questions are answered at once, while a show returns a task
 * that yields an AdWatchResult. Events are handed out by reference, so an implementation must keep
 * them alive for its subscribers.
 */
#pragma once
#include <string>

#include "engine/async/Task.h"
#include "game/ads/AdRevenueInfo.h"
#include "game/ads/AdWatchResult.h"
#include "game/tools/Event.h"

namespace gb::ads {

// Availability, showing and revenue of the three kinds of ads.
class IAdEventTracker {
public:
    virtual ~IAdEventTracker() = default;
    virtual bool HasRewardedVideos() = 0;
    virtual bool HasInterstitialVideos() = 0;
    virtual bool HasRewardedVideoAndNotCapped(const std::string& placement) = 0;
    virtual bool HasInterstitialAndNotCapped(const std::string& placement) = 0;
    virtual tools::Event<bool>& RewardedAdAvailabilityChanged() = 0;
    virtual tools::Event<bool>& InterstitialAdAvailabilityChanged() = 0;
    virtual tools::Event<const AdRevenueInfo&>& RevenueReceived() = 0;
    // The placement is taken by value so that a coroutine implementation keeps its own copy while
    // suspended.
    virtual engine::async::Task<AdWatchResult> ShowInterstitialAd(std::string placement) = 0;
    virtual engine::async::Task<AdWatchResult> ShowRewardedAd(std::string placement) = 0;
    virtual void ShowBanner() = 0;
    virtual void HideBanner() = 0;
};

}  // namespace gb::ads
