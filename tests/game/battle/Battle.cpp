#include "game/battle/Battle.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/quaternion.hpp>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "engine/di/SceneContext.h"
#include "engine/di/SignalBus.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"
#include "engine/scene/World.h"
#include "game/Gearbrawl.h"
#include "game/arena/BotSpawner.h"
#include "game/arena/ILevelViewProvider.h"
#include "game/arena/LevelView.h"
#include "game/arena/PlayerSpawner.h"
#include "game/cars/BotView.h"
#include "game/cars/PlayerView.h"
#include "game/flow/GameStartedAwaiter.h"
#include "game/levels/LevelReadyToStart.h"
#include "game/signals/SwitchingToGame.h"
#include "game/spawning/CharacterViewsProvider.h"

namespace gb::battle::test {
namespace {

constexpr int kStartUpFrames = 300;
// Every battle fights the same fight, so a failure can be replayed.
constexpr std::uint64_t kBattleSeed = 20261226;
constexpr int kSpawnFrames = 10;

// Facing the arena's centre from `position`.
glm::quat FacingCentre(const glm::vec3& position) {
    return glm::angleAxis(std::atan2(-position.x, -position.z), glm::vec3(0, 1, 0));
}

// The k-th point between the four spawn points, on their circle.
glm::vec3 Diagonal(int k, float radius) {
    const float angle = glm::radians(45.0f + 90.0f * static_cast<float>(k));
    return {radius * std::sin(angle), 0, radius * std::cos(angle)};
}

// Where the k-th added spawner stands: the four diagonals of the spawn circle first, then the
// points of a grid inside the circle's rim, nearest the centre first, each at least a car's
// length and a half from every spawner on the circle, so that no two cars start stacked.
glm::vec3 ExtraSpawnPoint(int k, float rim) {
    if (k < 4) return Diagonal(k, rim);
    constexpr float kSpacing = 3;
    std::vector<glm::vec3> circle;
    for (int i = 0; i < 4; ++i) {
        const float angle = glm::radians(90.0f * static_cast<float>(i));
        circle.push_back({rim * std::sin(angle), 0, rim * std::cos(angle)});
        circle.push_back(Diagonal(i, rim));
    }
    std::vector<glm::vec3> grid;
    const int reach = static_cast<int>((rim + kSpacing / 2) / kSpacing);
    for (int x = -reach; x <= reach; ++x)
        for (int z = -reach; z <= reach; ++z) {
            const glm::vec3 point{kSpacing * static_cast<float>(x), 0, kSpacing * static_cast<float>(z)};
            if (glm::length(point) > rim + kSpacing / 2) continue;
            bool clear = true;
            for (const glm::vec3& taken : circle) clear = clear && glm::distance(point, taken) >= kSpacing;
            if (clear) grid.push_back(point);
        }
    std::stable_sort(grid.begin(), grid.end(),
                     [](const glm::vec3& a, const glm::vec3& b) { return glm::length(a) < glm::length(b); });
    const auto index = static_cast<std::size_t>(k - 4);
    if (index >= grid.size()) throw std::runtime_error("the arena has no room for so many bots");
    return grid[index];
}

}  // namespace

Battle::Battle(int botCount, const std::function<void(engine::app::Engine&)>& beforeBoot,
               const std::function<void(arena::LevelView&)>& dress) {
    engine::core::Random::Seed(kBattleSeed);
    if (beforeBoot) beforeBoot(*host.engine);
    Boot();
    StartLevel(botCount, dress);
}

Battle::Battle(AtHome) {
    Boot();
}

engine::di::Container& Battle::app() const {
    return *host.appContainer();
}

void Battle::Boot() {
    Gearbrawl::Boot(*host.engine);
    auto started = [this] {
        auto* root = host.appContainer();
        auto* awaiter = root ? root->TryResolve<flow::GameStartedAwaiter>() : nullptr;
        return awaiter && awaiter->gameStarted();
    };
    for (int i = 0; i < kStartUpFrames && !started(); ++i) host.Step();
    if (!started()) throw std::runtime_error("the game did not reach its game scene");
}

void Battle::StartLevel(int botCount, const ArenaDressing& dress) {
    if (!TryStartLevel(botCount, dress)) throw std::runtime_error("the level's cars were not spawned");
}

bool Battle::TryStartLevel(int botCount, const ArenaDressing& dress) {
    auto& bus = app().Resolve<engine::di::SignalBus>();
    // The arena is built and awake when the level is ready; its cars come later, with the fight.
    // The previous battle's arena waits for the end of the frame stage to go.
    arena::LevelView* previousArena = arena_;
    const auto ready = bus.Subscribe<flow::LevelReadyToStart>(std::function<void()>([&, previousArena] {
        for (arena::LevelView* level : host.world().FindObjectsOfType<arena::LevelView>()) {
            if (level == previousArena) continue;
            SetBotSpawners(*level, botCount);
            if (dress) dress(*level);
        }
    }));
    auto& views = app().Resolve<spawning::CharacterViewsProvider>();
    cars::PlayerView* previous = views.Player();
    bus.Fire(flow::SwitchingToGame{});
    for (int i = 0; i < kSpawnFrames && (!views.Player() || views.Player() == previous); ++i) host.Step();
    bus.Unsubscribe<flow::LevelReadyToStart>(ready);
    arena_ = app().Resolve<arena::ILevelViewProvider>().Level();
    if (!views.Player() || views.Player() == previous) return false;
    player_ = views.Player();
    bots_ = views.Bots();
    return true;
}

void Battle::SetBotSpawners(arena::LevelView& level, int botCount) {
    auto& world = host.world();
    const auto spawners = level.BotSpawners();
    for (std::size_t i = static_cast<std::size_t>(std::max(botCount, 0)); i < spawners.size(); ++i) {
        // Out of the arena at once, so that the arena no longer counts it; gone at the stage's end.
        spawners[i]->transform().SetParent(nullptr);
        world.Destroy(spawners[i]->gameObject());
    }
    engine::scene::Transform& playerSpawn = level.PlayerSpawner()->transform();
    const float rim = glm::length(playerSpawn.position());
    for (int k = 0; k + static_cast<int>(spawners.size()) < botCount; ++k) {
        engine::scene::Template spawner{
            "", {{"name", "ExtraBotSpawner" + std::to_string(k)}, {"components", {{{"type", "BotSpawner"}}}}}};
        engine::scene::InstantiateOptions options;
        options.parent = playerSpawn.parent();
        options.position = ExtraSpawnPoint(k, rim);
        options.rotation = FacingCentre(*options.position);
        app().InstantiatePrefab(spawner, options);
    }
    // The arena gathers its spawners when it wakes; it gathers them again for the new list.
    level.Awake();
}

std::vector<cars::CharacterView*> Battle::cars() const {
    std::vector<cars::CharacterView*> all{player_};
    all.insert(all.end(), bots_.begin(), bots_.end());
    return all;
}

}  // namespace gb::battle::test
