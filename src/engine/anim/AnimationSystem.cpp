/*
 * Lists the enabled players and controllers and runs them in the animation stage. The lists hold
 * plain pointers, so a component has to remove itself before it goes, which its OnDisable does.
 * Update evaluates the controllers before the players advance: a newly entered clip already moves
 * in the same frame, while a clip's end is seen by its controller one frame later.
 */
#include "engine/anim/AnimationSystem.h"

#include <algorithm>
#include <exception>
#include <memory>

#include "engine/anim/AnimationController.h"
#include "engine/anim/AnimationPlayer.h"
#include "engine/app/Engine.h"
#include "engine/core/Log.h"

namespace gb::engine::anim {

AnimationSystem& AnimationSystem::Of(app::Engine& engine) {
    if (auto* system = engine.FindService<AnimationSystem>()) return *system;
    auto& system = engine.SetService(std::make_unique<AnimationSystem>(engine));
    // The hook looks the service up on each run instead of holding it, since the engine clears its
    // services at shutdown while the hook remains.
    engine.AddStageHook(app::FrameStage::Animation, [&engine] {
        if (auto* live = engine.FindService<AnimationSystem>()) live->Update();
    });
    return system;
}

void AnimationSystem::Add(AnimationPlayer& player) {
    if (std::find(players_.begin(), players_.end(), &player) == players_.end()) players_.push_back(&player);
}

void AnimationSystem::Remove(AnimationPlayer& player) {
    Drop(players_, player, updating_);
}

void AnimationSystem::Add(AnimationController& controller) {
    if (std::find(controllers_.begin(), controllers_.end(), &controller) == controllers_.end())
        controllers_.push_back(&controller);
}

void AnimationSystem::Remove(AnimationController& controller) {
    Drop(controllers_, controller, updating_);
}

template <class T>
void AnimationSystem::Drop(std::vector<T*>& list, T& item, bool updating) {
    // If A disables B while A, B, C are being walked, the list becomes A, null, C and C keeps
    // index 2. Erasing would move C to index 1, and the walk would skip it.
    auto it = std::find(list.begin(), list.end(), &item);
    if (it == list.end()) return;
    // While the stage walks the list, a slot is only cleared; the stage closes the gaps.
    if (updating)
        *it = nullptr;
    else
        list.erase(it);
}

void AnimationSystem::Update() {
    const float seconds = static_cast<float>(engine_.clock().deltaTime());
    updating_ = true;
    // Callbacks may enable and disable players: walk by index over the ones there at the start.
    const std::size_t controllers = controllers_.size();
    for (std::size_t i = 0; i < controllers; ++i) {
        if (!controllers_[i]) continue;
        // Exceptions are caught per component, so the others still run and updating_ is still
        // cleared below.
        try {
            controllers_[i]->Evaluate();
        } catch (const std::exception& e) {
            core::Log::Exception(e);
        }
    }
    const std::size_t players = players_.size();
    for (std::size_t i = 0; i < players; ++i) {
        if (!players_[i]) continue;
        try {
            players_[i]->Advance(seconds);
        } catch (const std::exception& e) {
            core::Log::Exception(e);
        }
    }
    updating_ = false;
    std::erase(players_, nullptr);
    std::erase(controllers_, nullptr);
}

}  // namespace gb::engine::anim
