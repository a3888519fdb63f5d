/*
 * Test doubles that let a test drive the advertiser by hand: a clock that moves on request, a
 * switchable no-ads flag, and a muter and an ad provider that write into one shared journal. With
 * a single list, a test can compare the order of muting, provider calls and signals. A show stays
 * pending until the test calls End or Fail, and there is one slot for it, so a show has to be
 * ended before the next begins.
 */
#pragma once
#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/async/TaskCompletionSource.h"
#include "game/ads/IAdDisabler.h"
#include "game/ads/IAdProvider.h"
#include "game/ads/IAdSoundMuter.h"
#include "game/ads/ITimeProvider.h"

namespace gb::ads::test {

using Lines = std::vector<std::string>;
using namespace std::chrono_literals;

// UTC time that moves only when the test says so.
struct ManualClock : ITimeProvider {
    std::chrono::system_clock::time_point CurrentTime() const override { return now; }
    void Advance(std::chrono::milliseconds by) { now += by; }
    // A fixed starting time keeps results independent of the day the tests run.
    std::chrono::system_clock::time_point now = std::chrono::sys_days{std::chrono::year{2026} / 12 / 26} + 12h;
};

struct FixedDisabler : IAdDisabler {
    bool ShouldDisableAds() const override { return disabled; }
    bool disabled = false;
};

// What happened, in order, across the provider, the sound and the signals.
struct Journal {
    void Add(std::string line) { lines.push_back(std::move(line)); }
    Lines lines;
};

struct RecordingMuter : IAdSoundMuter {
    explicit RecordingMuter(Journal& journal) : journal(journal) {}
    void Mute() override { journal.Add("mute"); }
    void Unmute() override { journal.Add("unmute"); }
    // Held by reference, so the journal must outlive the muter.
    Journal& journal;
};

// An ad network under the test's control: shows stay pending until the test ends them.
class ScriptedProvider : public IAdProvider {
public:
    explicit ScriptedProvider(Journal& journal) : journal(journal) {}
    void Start() override { journal.Add("provider start"); }
    bool HasRewardedVideos() override { return rewardedReady; }
    bool HasInterstitialVideos() override { return interstitialReady; }
    bool HasRewardedVideoAndNotCapped(const std::string&) override { return rewardedReady; }
    // Unlike the other availability queries this one is journaled, so a test can prove that the
    // provider was not asked at all.
    bool HasInterstitialAndNotCapped(const std::string& placement) override {
        journal.Add("provider asked " + placement);
        return interstitialReady;
    }
    tools::Event<bool>& RewardedAdAvailabilityChanged() override { return rewardedChanged; }
    tools::Event<bool>& InterstitialAdAvailabilityChanged() override { return interstitialChanged; }
    tools::Event<const AdRevenueInfo&>& RevenueReceived() override { return revenue; }
    engine::async::Task<AdWatchResult> ShowInterstitialAd(std::string placement) override {
        return Show("interstitial " + placement);
    }
    engine::async::Task<AdWatchResult> ShowRewardedAd(std::string placement) override {
        return Show("rewarded " + placement);
    }
    void ShowBanner() override { journal.Add("provider banner shown"); }
    void HideBanner() override { journal.Add("provider banner hidden"); }

    // A show must be pending, since an empty optional may not be dereferenced. The slot is emptied
    // before the result is set, so code resumed by the result can start a new show without having
    // it wiped afterwards.
    void End(AdWatchResult result) { std::exchange(pending, std::nullopt)->SetResult(result); }
    void Fail() {
        std::exchange(pending, std::nullopt)->SetException(std::make_exception_ptr(std::runtime_error("sdk crashed")));
    }

    bool interstitialReady = true;
    bool rewardedReady = true;
    std::optional<engine::async::TaskCompletionSource<AdWatchResult>> pending;
    tools::Event<bool> rewardedChanged, interstitialChanged;
    tools::Event<const AdRevenueInfo&> revenue;
    Journal& journal;

private:
    // The ready flags are not consulted: they answer queries, while a show begins regardless.
    engine::async::Task<AdWatchResult> Show(const std::string& what) {
        journal.Add("provider shows " + what);
        pending.emplace();
        return pending->GetTask();
    }
};

}  // namespace gb::ads::test
