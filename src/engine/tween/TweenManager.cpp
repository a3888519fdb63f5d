/*
 * Holds an engine's tweens and sequences and moves them along from a frame hook, which Of adds
 * when it first makes the manager. Killed tweens, and those taken by a sequence, stay in tweens_
 * until Update sweeps them out, so the searches filter with Playable and don't find a sequence's
 * children. The Kill and Complete calls share ForEachMatch. Update works from the copy in playing_
 * because callbacks can change the list.
 */
#include "engine/tween/TweenManager.h"

#include <algorithm>
#include <exception>

#include "engine/app/Engine.h"
#include "engine/core/Log.h"

namespace gb::engine::tween {
namespace {

bool Playable(const TweenCore& tween) {
    return !tween.killed() && !tween.nested();
}

}  // namespace

TweenManager::TweenManager(app::Engine& engine) : engine_(engine) {}

TweenManager& TweenManager::Of(app::Engine& engine) {
    if (auto* manager = engine.FindService<TweenManager>()) return *manager;
    auto& manager = engine.SetService(std::make_unique<TweenManager>(engine));
    engine.AddStageHook(app::FrameStage::Tweens, [&engine] {
        // Looked up on each run rather than captured, so the hook does nothing once the service is
        // gone.
        if (auto* live = engine.FindService<TweenManager>()) live->Update();
    });
    return manager;
}

TweenManager& TweenManager::Of(const scene::GameObject& object) {
    return Of(app::Engine::Of(object));
}

void TweenManager::Add(std::shared_ptr<TweenCore> tween) {
    if (tween && Playable(*tween)) tweens_.push_back(std::move(tween));
}

void TweenManager::Update() {
    const auto& clock = engine_.clock();
    // Callbacks may add and kill tweens: play the list as it was, and tidy up afterwards. The
    // copy is kept between frames, so a steady frame allocates nothing.
    playing_.assign(tweens_.begin(), tweens_.end());
    for (auto& tween : playing_) {
        // Tested again, since a callback earlier in this pass may have killed it or put it in a
        // sequence.
        if (!Playable(*tween)) continue;
        if (!tween->IsAlive()) {
            tween->Drop();
            continue;
        }
        double seconds = tween->ignoreTimeScale ? clock.unscaledDeltaTime() : clock.deltaTime();
        try {
            tween->Advance(seconds);
        } catch (const std::exception& e) {
            core::Log::Exception(e);
            // Dropped so that it doesn't throw again next frame; the rest of the list still plays.
            tween->Drop();
        }
    }
    playing_.clear();
    std::erase_if(tweens_, [](const auto& tween) { return !Playable(*tween); });
}

template <class Match>
int TweenManager::ForEachMatch(Match match, bool kill, bool complete) {
    int count = 0;
    // The tweens there are now: callbacks may add more (at the end), and only Update removes
    // any, so going by index sees the list as it was without copying it.
    const std::size_t present = tweens_.size();
    for (std::size_t i = 0; i < present; ++i) {
        const std::shared_ptr<TweenCore> tween = tweens_[i];  // held while its callbacks run
        if (!Playable(*tween) || !match(*tween)) continue;
        // Counts matches, including a tween kept after completing, for which Complete does
        // nothing.
        ++count;
        if (kill)
            tween->Kill(complete);
        else
            tween->Complete();
    }
    return count;
}

int TweenManager::Kill(const void* target, bool complete) {
    // A null target matches the tweens that were never given one.
    return ForEachMatch([target](const TweenCore& t) { return t.target == target; }, true, complete);
}

int TweenManager::KillById(std::string_view id, bool complete) {
    return ForEachMatch([id](const TweenCore& t) { return t.id == id; }, true, complete);
}

int TweenManager::KillAll(bool complete) {
    return ForEachMatch([](const TweenCore&) { return true; }, true, complete);
}

int TweenManager::Complete(const void* target) {
    return ForEachMatch([target](const TweenCore& t) { return t.target == target; }, false, false);
}

int TweenManager::CompleteById(std::string_view id) {
    return ForEachMatch([id](const TweenCore& t) { return t.id == id; }, false, false);
}

bool TweenManager::IsTweening(const void* target) const {
    // Paused tweens and those kept after completing count too.
    return std::any_of(tweens_.begin(), tweens_.end(),
                       [target](const auto& t) { return Playable(*t) && t->target == target; });
}

bool TweenManager::IsTweeningById(std::string_view id) const {
    return std::any_of(tweens_.begin(), tweens_.end(), [id](const auto& t) { return Playable(*t) && t->id == id; });
}

std::size_t TweenManager::activeCount() const {
    // The list's size would also count dead tweens that Update hasn't removed yet.
    return static_cast<std::size_t>(
        std::count_if(tweens_.begin(), tweens_.end(), [](const auto& t) { return Playable(*t); }));
}

}  // namespace gb::engine::tween
