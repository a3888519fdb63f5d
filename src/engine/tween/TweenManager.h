#pragma once
#include <cstddef>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/tween/TweenCore.h"

namespace gb::engine::app {
class Engine;
}

namespace gb::engine::scene {
class GameObject;
}

namespace gb::engine::tween {

// The engine service that plays every tween: once per frame, in the frame's tween stage, each
// live tween advances by the frame's scaled time, or its real time when it ignores the time
// scale. A tween made during the frame first moves in the next tween stage. Queries by target and
// id see the tweens it plays (not the children inside sequences).
class TweenManager {
public:
    explicit TweenManager(app::Engine& engine);
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    // The engine's manager, made (and hooked into its frame) on first call.
    static TweenManager& Of(app::Engine& engine);
    // The manager of the engine that runs the object's world.
    static TweenManager& Of(const scene::GameObject& object);

    void Add(std::shared_ptr<TweenCore> tween);
    // The tween stage of one frame.
    void Update();

    // Each returns how many tweens it affected.
    int Kill(const void* target, bool complete = false);
    int KillById(std::string_view id, bool complete = false);
    int KillAll(bool complete = false);
    int Complete(const void* target);
    int CompleteById(std::string_view id);
    bool IsTweening(const void* target) const;
    bool IsTweeningById(std::string_view id) const;
    // Tweens alive and not inside sequences.
    std::size_t activeCount() const;

private:
    template <class Match>
    int ForEachMatch(Match match, bool kill, bool complete);

    app::Engine& engine_;
    std::vector<std::shared_ptr<TweenCore>> tweens_;
    std::vector<std::shared_ptr<TweenCore>> playing_;  // Update's copy of tweens_, kept for its capacity
};

}  // namespace gb::engine::tween
