/*
 * Stands between the splash commands and the loaded view: Init looks the view up, and later calls
 * reach it through a ref.
 */
#pragma once
#include "engine/di/Injector.h"
#include "engine/scene/Ref.h"
#include "game/flow/ISplash.h"
#include "game/flow/SplashView.h"

namespace gb::engine::scene {
class World;
}

namespace gb::flow {

// Forwards to the splash view found among the loaded scenes at Init.
class Splash : public ISplash {
public:
    void Inject(engine::di::Injector& in) { in(world_); }
    void Init() override;
    void Show(std::function<void()> onComplete, float duration) override;
    void Remove(std::function<void()> onComplete, float duration) override;
    void Show(float duration) {
        Show([] {}, duration);
    }
    void Remove(float duration) {
        Remove([] {}, duration);
    }

    // Null before Init, when Init found no view, and once the view is gone.
    SplashView* View() const { return view_.get(); }

private:
    engine::scene::World* world_ = nullptr;
    engine::scene::Ref<SplashView> view_;
};

}  // namespace gb::flow
