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

// The real game booted headless with its first level started the way the start button starts
// it: the Meadow arena built, the fight's signal fired, and the cars spawned and set going by
// the level's own commands. The Meadow has three bot spawners; for another number of bots the
// arena's spawners are trimmed, or more are added on the diagonals between the four spawn
// points (same circle, facing the centre), before the cars are spawned. The engine's global
// generator is seeded first, so every run fights the same battle.
class Battle {
public:
    // `beforeBoot` sees the bare engine before the game is started on it (a benchmark hooks
    // its frame stages there); `dress` sees the arena before its cars are spawned.
    explicit Battle(int botCount, const std::function<void(engine::app::Engine&)>& beforeBoot = {},
                    const std::function<void(arena::LevelView&)>& dress = {});
    // The game booted and at home, no level started yet.
    struct AtHome {};
    explicit Battle(AtHome);
    Battle(const Battle&) = delete;
    Battle& operator=(const Battle&) = delete;

    // What may be changed on the built arena before its cars are spawned.
    using ArenaDressing = std::function<void(arena::LevelView&)>;
    // Starts the current level (again, in a rebuilt arena) with `botCount` bots; false when no
    // new cars came.
    bool TryStartLevel(int botCount, const ArenaDressing& dress = {});
    void StartLevel(int botCount, const ArenaDressing& dress = {});

    engine::di::Container& app() const;
    arena::LevelView& arena() const { return *arena_; }
    cars::PlayerView& player() const { return *player_; }
    const std::vector<cars::BotView*>& bots() const { return bots_; }
    // The player first, then the bots in spawning order.
    std::vector<cars::CharacterView*> cars() const;
    void Step(int frames = 1) { host.Step(frames); }
    float Now() { return host.clock().time(); }

    gb::test::HeadlessEngine host;

private:
    void Boot();
    void SetBotSpawners(arena::LevelView& level, int botCount);

    arena::LevelView* arena_ = nullptr;
    cars::PlayerView* player_ = nullptr;
    std::vector<cars::BotView*> bots_;
};

}  // namespace gb::battle::test
