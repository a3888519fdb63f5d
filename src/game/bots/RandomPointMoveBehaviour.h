#pragma once
#include "game/bots/BotMoveBehaviour.h"

namespace gb::arena {
class ILevelViewProvider;
}

namespace gb::bots {

// Wanders: heads for a new point drawn uniformly inside the arena's disc every
// updatePositionTime seconds.
class RandomPointMoveBehaviour : public BotMoveBehaviour {
public:
    void Inject(engine::di::Injector& in) override;

protected:
    void CalculateTargetPosition() override;

private:
    arena::ILevelViewProvider* levelViewProvider_ = nullptr;
};

}  // namespace gb::bots
