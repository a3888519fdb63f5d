#pragma once
#include <glm/vec2.hpp>
#include <string>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "game/ui/MoveDirection.h"

namespace gb::ui {

// Keeps stars rising (or falling) from a few spawn points while it runs: every
// `spawningDelay` seconds a few new stars, never twice in a row from the same point.
class StarsSpawner : public engine::scene::Behaviour {
public:
    std::string starViewPrefab = "UI/StarView";
    std::vector<engine::scene::Ref<engine::scene::GameObject>> spawnPoints;
    engine::scene::Ref<engine::scene::GameObject> spawnRoot;
    MoveDirection direction = MoveDirection::Up;
    glm::vec2 movementDistanceRange{200, 400};
    glm::vec2 spawnFrequencyRange{1, 3};  // whole numbers: at least x, fewer than y
    float spawningDelay = 0.6f;
    std::string starsTweensId = "Crafting_StarView_Sequence";

    void StartSpawning();
    void StopSpawning();
    void OnDestroy() override;

    template <class V>
    static void Reflect(V& v) {
        v("starViewPrefab", &StarsSpawner::starViewPrefab);
        v("spawnPoints", &StarsSpawner::spawnPoints);
        v("spawnRoot", &StarsSpawner::spawnRoot);
        v("direction", &StarsSpawner::direction);
        v("movementDistanceRange", &StarsSpawner::movementDistanceRange);
        v("spawnFrequencyRange", &StarsSpawner::spawnFrequencyRange);
        v("spawningDelay", &StarsSpawner::spawningDelay);
        v("starsTweensId", &StarsSpawner::starsTweensId);
    }

private:
    engine::scene::Routine Spawn();
    void SpawnStar();

    int lastUsedSpawningPoint = -1;
    engine::scene::RoutineHandle routine_;
    bool templateMissing_ = false;
};

}  // namespace gb::ui
