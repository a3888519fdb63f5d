/*
 * Plays a list of named debug actions against the game clock. SetSteps fills a process-wide list,
 * Initialize turns it into times counted from the scene announcement, OnGameSceneLoaded starts the
 * count, Tick runs what is due and Dispose reports what is left. next_ marks the first step not
 * yet run, and started_ holds Tick back until the names have been checked.
 */
#include "game/debug/DebugActionScript.h"

#include "engine/app/Engine.h"
#include "engine/core/Log.h"
#include "engine/di/Container.h"
#include "engine/di/SignalBus.h"
#include "game/debug/DebugPanel.h"
#include "game/signals/GameSceneLoaded.h"

namespace gb::debug {
namespace {
std::vector<DebugActionStep>& Steps() {
    static std::vector<DebugActionStep> steps;
    return steps;
}
}  // namespace

void DebugActionScript::SetSteps(std::vector<DebugActionStep> steps) {
    // Must come before Initialize, which copies the steps into its own schedule.
    Steps() = std::move(steps);
}

void DebugActionScript::Inject(engine::di::Injector& in) {
    in(signalBus_)(panel_)(engine_);
}

void DebugActionScript::Initialize() {
    float previous = 0;
    for (const auto& step : Steps()) {
        // An explicit time also moves the base for the steps after it: A, B@10, C run at 2, 10 and
        // 12 seconds.
        previous = step.atSeconds ? *step.atSeconds : previous + DebugActionStep::kDefaultGap;
        schedule_.push_back({step.name, previous});
    }
    if (!schedule_.empty()) signalBus_->Subscribe<flow::GameSceneLoaded>(this, &DebugActionScript::OnGameSceneLoaded);
}

// Every module has added its actions by now, and no step has run: a name that matches no action
// is a mistake on the command line, so the run stops here rather than fail half-way through.
void DebugActionScript::OnGameSceneLoaded() {
    // A later scene load neither restarts the count nor repeats steps.
    if (started_) return;
    auto& engine = *engine_;
    bool allKnown = true;
    for (const auto& step : schedule_) {
        if (panel_->Has(step.name)) continue;
        allKnown = false;
        engine::core::Log::Error("Debug action \"" + step.name +
                                 "\" does not exist; the actions are: " + KnownActions());
    }
    if (!allKnown) {
        // Emptying the schedule also makes its size equal next_, so Dispose adds no second
        // message.
        schedule_.clear();  // nothing of it runs, and that has been said
        engine.RequestQuit(kUsageError);
        return;
    }
    started_ = true;
    startTime_ = engine.clock().time();
}

std::string DebugActionScript::KnownActions() const {
    std::string list;
    for (const auto& name : panel_->ActionNames()) list += (list.empty() ? "\"" : ", \"") + name + "\"";
    return list;
}

void DebugActionScript::Tick() {
    if (!started_) return;
    const float elapsed = engine_->clock().time() - startTime_;
    // Steps run in list order, several in one tick if due; after A@10, a B@3 waits for A and
    // follows it at 10.
    while (next_ < schedule_.size() && schedule_[next_].at <= elapsed) {
        const std::string& name = schedule_[next_++].name;
        engine::core::Log::Info("<color=yellow>Debug action:</color> " + name);
        if (!panel_->Invoke(name)) engine::core::Log::Error("Debug action \"" + name + "\" does not exist");
    }
}

void DebugActionScript::Dispose() {
    if (next_ == schedule_.size()) return;
    std::string missed;
    for (std::size_t i = next_; i < schedule_.size(); ++i)
        missed += (missed.empty() ? "\"" : ", \"") + schedule_[i].name + "\"";
    engine::core::Log::Warning("The run ended before " + std::to_string(schedule_.size() - next_) +
                               " debug action(s) ran: " + missed + " (give it more --frames)");
}

}  // namespace gb::debug
