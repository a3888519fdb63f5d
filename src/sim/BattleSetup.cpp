#include "sim/BattleSetup.h"

#include <algorithm>
#include <optional>

#include "engine/app/Engine.h"
#include "engine/core/EnumNames.h"
#include "engine/core/Error.h"
#include "engine/core/Random.h"
#include "engine/di/Container.h"
#include "engine/di/SignalBus.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "game/arena/BotSpawner.h"
#include "game/arena/LevelView.h"
#include "game/arena/PlayerSpawner.h"
#include "game/attacks/Attacker.h"
#include "game/attacks/AttackerConfiguration.h"
#include "game/cars/BotView.h"
#include "game/cars/CarPrefabSettings.h"
#include "game/cars/CharacterView.h"
#include "game/combat/Entity.h"
#include "game/crafting/ILastCrystalProvider.h"
#include "game/levels/ILevelProvider.h"
#include "game/levels/LevelReadyToStart.h"
#include "game/movement/CharacterMovement.h"
#include "game/signals/GameSceneLoaded.h"
#include "game/spawning/ICharacterViewsProvider.h"
#include "game/weapons/Weapon.h"

namespace gb::sim {

BattleSetup::Options& BattleSetup::Current() {
    static Options options;
    return options;
}

std::map<std::string, int>& BattleSetup::Kills() {
    static std::map<std::string, int> kills;
    return kills;
}

std::vector<BattleOutcome::Start>& BattleSetup::Starts() {
    static std::vector<BattleOutcome::Start> starts;
    return starts;
}

void BattleSetup::Inject(engine::di::Injector& in) {
    in(engine_)(signalBus_)(levelProvider_)(lastCrystal_)(views_)(carPrefabSettings_);
}

void BattleSetup::Initialize() {
    signalBus_->Subscribe<flow::GameSceneLoaded>(this, &BattleSetup::OnGameSceneLoaded);
    signalBus_->Subscribe<flow::LevelReadyToStart>(this, &BattleSetup::OnLevelReady);
}

void BattleSetup::OnGameSceneLoaded() {
    if (levelProvider_->CurrentLevelNumber() != Current().levelNumber) levelProvider_->MoveTo(Current().levelNumber);
}

// A duel: the player's car is the first type, and the arena keeps one bot spawner, of the second.
// A duel that always started the same way would fight one fight for every seed: the seed picks the
// bot's spawner and turns both cars a little off their spawners' headings.
void BattleSetup::OnLevelReady() {
    const Options& options = Current();
    if (!options.playerCar || !options.botCar) return;
    lastCrystal_->SetLastCrystal(*options.playerCar);
    // The arena is built and awake by now, but not yet handed to the level view provider.
    const auto arenas = engine_->world().FindObjectsOfType<arena::LevelView>();
    arena::LevelView* level = arenas.empty() ? nullptr : arenas.front();
    if (!level || level->BotSpawners().empty()) throw InvalidOperationError("The duel's arena has no bot spawner");
    const auto spawners = level->BotSpawners();
    engine::core::RandomGenerator start(options.seed);
    const auto kept = static_cast<std::size_t>(start.Range(0, static_cast<std::int32_t>(spawners.size())));
    spawners[kept]->carType = *EnumFromString<cars::CarType>(*options.botCar);
    for (std::size_t i = 0; i < spawners.size(); ++i) {
        if (i == kept) continue;
        // Out of the arena at once, so that the arena no longer counts it; gone at the stage's end.
        spawners[i]->transform().SetParent(nullptr);
        engine_->world().Destroy(spawners[i]->gameObject());
    }
    constexpr float kStartTurnDegrees = 45;
    std::vector<engine::scene::Behaviour*> starting{spawners[kept]};
    if (level->PlayerSpawner()) starting.push_back(level->PlayerSpawner());
    for (engine::scene::Behaviour* spawner : starting) {
        auto& at = spawner->transform();
        at.SetLocalEulerAngles(at.localEulerAngles() +
                               glm::vec3(0, start.Range(-kStartTurnDegrees, kStartTurnDegrees), 0));
    }
    // The arena gathers its spawners when it wakes; it gathers them again for the shorter list.
    level->Awake();
}

namespace {
// How often the weapon of a car template may attack: the "timeBetweenAttacks" on its Weapon child.
std::optional<float> AttackCadence(const engine::scene::Template& car) {
    for (const auto& child : car.root.value("children", nlohmann::json::array()))
        if (child.value("name", "") == "Weapon")
            for (const auto& component : child.value("components", nlohmann::json::array()))
                if (component.contains("timeBetweenAttacks")) return component["timeBetweenAttacks"].get<float>();
    return std::nullopt;
}

// The health a car template starts with: the "MaxHealth" of its Entity.
std::optional<int> StartingHealth(const engine::scene::Template& car) {
    for (const auto& component : car.root.value("components", nlohmann::json::array()))
        if (component.value("type", "") == "Entity" && component.contains("MaxHealth"))
            return component["MaxHealth"].get<int>();
    return std::nullopt;
}
}  // namespace

// A duel compares car types, so its bot fights as the player's car of its type does: at full
// speed, strength and health, and attacking as often, rather than with the handicaps a bot has
// in the game.
void BattleSetup::Even(cars::BotView& bot) const {
    if (bot.decreaseSpeedCoef < 1) bot.CharacterMovement().maxSpeed /= 1 - bot.decreaseSpeedCoef;
    const auto playerCar = carPrefabSettings_->GetPlayerCar(bot.Type());
    if (const auto health = StartingHealth(*playerCar)) bot.Entity().SetMaxHealth(*health);
    auto* weapon = bot.Weapon();
    if (!weapon) return;
    weapon->SetDamageDebuf01(0);
    if (const auto cadence = AttackCadence(*playerCar)) weapon->timeBetweenAttacks = *cadence;
    // A weapon that configures its attackers when it starts has copied the handicap into them.
    for (attacks::Attacker* attacker : bot.gameObject().GetComponentsInChildren<attacks::Attacker>()) {
        attacks::AttackerConfiguration configuration = attacker->Configuration();
        configuration.damageDebuf01 = 0;
        attacker->ApplyConfiguration(configuration);
    }
}

void BattleSetup::Tick() {
    for (cars::CharacterView* car : views_->Characters()) {
        const void* entity = &car->Entity();
        if (std::find(watched_.begin(), watched_.end(), entity) != watched_.end()) continue;
        watched_.push_back(entity);
        if (Current().botCar && !car->IsPlayer()) Even(static_cast<cars::BotView&>(*car));
        const auto& at = car->transform();
        Starts().push_back(
            {EnumToString(car->Type()), at.position().x, at.position().z, at.eulerAngles().y, car->Entity().Health()});
        car->Entity().OnDeath().Subscribe([this](const combat::Hit& hit) {
            std::string killer = "None";
            for (cars::CharacterView* other : views_->Characters())
                if (hit.owner && static_cast<const combat::IHittable*>(&other->Entity()) == hit.owner)
                    killer = EnumToString(other->Type());
            ++Kills()[killer];
        });
    }
}

}  // namespace gb::sim
