/*
 * Runs a routine that makes stars in batches and sends each off through StarView's MoveTo.
 * StartSpawning and StopSpawning share the routine's handle, so starting again replaces the
 * running routine. The spawner keeps no list of its stars and reaches their sequences through the
 * shared tween id.
 */
#include "game/ui/StarsSpawner.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Resources.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/StarView.h"

namespace gb::ui {
using engine::core::Random;

void StarsSpawner::StartSpawning() {
    StopSpawning();
    routine_ = StartRoutine(Spawn());
}

void StarsSpawner::StopSpawning() {
    if (routine_) StopRoutine(routine_);
    routine_ = {};
}

void StarsSpawner::OnDestroy() {
    engine::tween::Tweens::KillById(engine::tween::TweenManager::Of(gameObject()), starsTweensId);
}

engine::scene::Routine StarsSpawner::Spawn() {
    while (true) {
        // The upper bound is left out: the default 1 to 3 gives one or two stars.
        const int count = Random::Range(static_cast<std::int32_t>(spawnFrequencyRange.x),
                                        static_cast<std::int32_t>(spawnFrequencyRange.y));
        for (int i = 0; i < count; ++i) SpawnStar();
        co_await engine::scene::Seconds{spawningDelay};
    }
}

void StarsSpawner::SpawnStar() {
    if (spawnPoints.empty() || templateMissing_) return;
    int index = 0;
    if (spawnPoints.size() > 1) {
        // Draws again until the point differs from the last one; with a single point that would
        // never end, hence the size check. The initial -1 lets the first draw pass.
        do index = Random::Range(0, static_cast<std::int32_t>(spawnPoints.size()));
        while (index == lastUsedSpawningPoint);
    }
    lastUsedSpawningPoint = index;
    auto* point = spawnPoints[index].get();
    auto source = engine::scene::Resources::LoadTemplate(starViewPrefab);
    if (!source || !point) {
        // A missing template is remembered, so the error is logged once and later calls return
        // early; an empty point only skips this star.
        templateMissing_ = !source;
        if (!source) engine::core::Log::Error("The star template " + starViewPrefab + " is missing; no stars rise");
        return;
    }
    engine::scene::InstantiateOptions options;
    options.parent = spawnRoot ? &spawnRoot->transform() : &transform();
    auto& star = engine::scene::Instantiate(*source, options);
    // The star starts where the point is laid out and moves by its transform's offset.
    auto* from = point->GetComponent<engine::ui::RectTransform>();
    if (auto* rect = star.GetComponent<engine::ui::RectTransform>(); rect && from) {
        rect->SetAnchors(from->anchorMin, from->anchorMax);
        rect->anchoredPosition = from->anchoredPosition;
    }
    const float distance = Random::Range(movementDistanceRange.x, movementDistanceRange.y);
    // Read after the placement above, so the distance counts from the spawn point: 300 means 300
    // higher for Up and 300 lower otherwise.
    glm::vec3 end =
        star.transform().localPosition() + glm::vec3(0, direction == MoveDirection::Up ? distance : -distance, 0);
    if (auto* view = star.GetComponent<StarView>()) view->MoveTo(end, starsTweensId);
}

}  // namespace gb::ui
