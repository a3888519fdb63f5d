#include "game/battle/Battle.h"

#include <cmath>
#include <glm/gtc/quaternion.hpp>
#include <stdexcept>

#include "engine/di/SceneContext.h"
#include "engine/di/SignalBus.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Resources.h"
#include "game/Gearbrawl.h"
#include "game/arena/BotSpawner.h"
#include "game/arena/ILevelViewProvider.h"
#include "game/arena/LevelView.h"
#include "game/arena/PlayerSpawner.h"
#include "game/cars/BotView.h"
#include "game/cars/PlayerView.h"
#include "game/combat/ICharacterManager.h"
#include "game/flow/GameObjectDiFactory.h"
#include "game/flow/GameStartedAwaiter.h"
#include "game/signals/SwitchingToGame.h"
#include "game/spawning/CharacterViewsProvider.h"

namespace gb::battle::test {
namespace {

constexpr int kStartUpFrames = 300;

// Facing the arena's centre from `position`.
glm::quat FacingCentre(const glm::vec3& position) {
    return glm::angleAxis(std::atan2(-position.x, -position.z), glm::vec3(0, 1, 0));
}

// The k-th point between the four spawn points, on their circle.
glm::vec3 Diagonal(int k, float radius) {
    const float angle = glm::radians(45.0f + 90.0f * static_cast<float>(k));
    return {radius * std::sin(angle), 0, radius * std::cos(angle)};
}

}  // namespace

Battle::Battle(int botCount, const std::function<void(engine::app::Engine&)>& beforeBoot) {
    if (beforeBoot) beforeBoot(*host.engine);
    Boot();
    PlaceCars(botCount);
}

engine::di::Container& Battle::app() const {
    return *engine::di::SceneContext::RootContainer();
}

void Battle::Boot() {
    Gearbrawl::Boot(*host.engine);
    auto started = [] {
        auto* root = engine::di::SceneContext::RootContainer();
        auto* awaiter = root ? root->TryResolve<flow::GameStartedAwaiter>() : nullptr;
        return awaiter && awaiter->gameStarted();
    };
    for (int i = 0; i < kStartUpFrames && !started(); ++i) host.Step();
    if (!started()) throw std::runtime_error("the game did not reach its game scene");
    app().Resolve<engine::di::SignalBus>().Fire(flow::SwitchingToGame{});
    host.Step();
    arena_ = app().Resolve<arena::ILevelViewProvider>().Level();
    if (!arena_ || !arena_->PlayerSpawner()) throw std::runtime_error("the first level has no arena to fight in");
}

void Battle::PlaceCars(int botCount) {
    auto& records = app().Resolve<combat::ICharacterManager>();
    auto& factory = app().Resolve<flow::GameObjectDiFactory>();
    auto& views = app().Resolve<spawning::CharacterViewsProvider>();
    records.PrepareCharacters(botCount + 1);

    engine::scene::Transform& playerSpawn = arena_->PlayerSpawner()->transform();
    player_ = &factory.Instantiate<cars::PlayerView>(*engine::scene::Resources::LoadTemplate("Prefabs/Cars/PlayerCar"),
                                                     playerSpawn);
    player_->Init(records.Player());
    views.Add(*player_);

    const auto botTemplate = engine::scene::Resources::LoadTemplate("Prefabs/Cars/BotCar");
    const auto& spawners = arena_->BotSpawners();
    const float rim = glm::length(playerSpawn.position());
    for (int i = 0; i < botCount; ++i) {
        cars::BotView* bot = nullptr;
        if (i < static_cast<int>(spawners.size())) {
            bot = &factory.Instantiate<cars::BotView>(*botTemplate, spawners[static_cast<std::size_t>(i)]->transform());
        } else {
            const glm::vec3 at = Diagonal(i - static_cast<int>(spawners.size()), rim);
            bot = &factory.InstantiatePrefabForComponent<cars::BotView>(*botTemplate, at, FacingCentre(at),
                                                                        playerSpawn.parent());
        }
        bot->Init(records.Bots().at(static_cast<std::size_t>(i)));
        views.Add(*bot);
        bots_.push_back(bot);
    }
}

void Battle::StartCars() {
    for (cars::CharacterView* car : cars()) car->StartBehaviour();
}

std::vector<cars::CharacterView*> Battle::cars() const {
    std::vector<cars::CharacterView*> all{player_};
    all.insert(all.end(), bots_.begin(), bots_.end());
    return all;
}

}  // namespace gb::battle::test
