#pragma once
#include <functional>
#include <vector>

#include "engine/di/Container.h"
#include "support/HeadlessEngine.h"

namespace gb::cars {
class CharacterView;
class PlayerView;
class BotView;
}  // namespace gb::cars
namespace gb::arena {
class LevelView;
}

namespace gb::battle::test {

// The real game booted headless, its first level started (the Meadow arena built and the
// fight's signal fired), with a player car and `botCount` bots placed as the spawners place
// them: from the shipped templates through the game's injecting factory, under their spawn
// points, registered with the car views provider and bound to the battle's records. The
// player stands on the arena's player spawner and the first bots on its bot spawners; the
// Meadow has three of those, so further bots stand on the diagonals between the four spawn
// points, on the same circle and facing the centre. Call StartCars() to let them fight. The
// engine's global generator is seeded first, so every run fights the same battle.
class Battle {
public:
    // `beforeBoot` sees the bare engine before the game is started on it (a benchmark hooks
    // its frame stages there).
    explicit Battle(int botCount, const std::function<void(engine::app::Engine&)>& beforeBoot = {});
    Battle(const Battle&) = delete;
    Battle& operator=(const Battle&) = delete;

    void StartCars();

    engine::di::Container& app() const;
    arena::LevelView& arena() const { return *arena_; }
    cars::PlayerView& player() const { return *player_; }
    const std::vector<cars::BotView*>& bots() const { return bots_; }
    // The player first, then the bots in placing order.
    std::vector<cars::CharacterView*> cars() const;
    void Step(int frames = 1) { host.Step(frames); }
    float Now() { return host.clock().time(); }

    gb::test::HeadlessEngine host;

private:
    void Boot();
    void PlaceCars(int botCount);

    arena::LevelView* arena_ = nullptr;
    cars::PlayerView* player_ = nullptr;
    std::vector<cars::BotView*> bots_;
};

}  // namespace gb::battle::test
