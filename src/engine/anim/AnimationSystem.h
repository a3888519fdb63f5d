#pragma once
#include <vector>

namespace gb::engine::app {
class Engine;
}

namespace gb::engine::anim {

class AnimationController;
class AnimationPlayer;

// The engine service that plays every enabled animation player: once per frame, in the frame's
// animation stage (after the tweens), controllers first take their transitions, then each player
// advances by the frame's scaled time. Headless runs therefore animate on the virtual clock exactly
// as windowed ones do on the wall clock. A player enabled during the stage first moves in the next one.
class AnimationSystem {
public:
    explicit AnimationSystem(app::Engine& engine) : engine_(engine) {}
    AnimationSystem(const AnimationSystem&) = delete;
    AnimationSystem& operator=(const AnimationSystem&) = delete;

    // The engine's system, made (and hooked into its frame) on first call.
    static AnimationSystem& Of(app::Engine& engine);

    void Add(AnimationPlayer& player);
    void Remove(AnimationPlayer& player);
    void Add(AnimationController& controller);
    void Remove(AnimationController& controller);

    // The animation stage of one frame.
    void Update();

private:
    template <class T>
    static void Drop(std::vector<T*>& list, T& item, bool updating);

    app::Engine& engine_;
    std::vector<AnimationPlayer*> players_;
    std::vector<AnimationController*> controllers_;
    bool updating_ = false;
};

}  // namespace gb::engine::anim
