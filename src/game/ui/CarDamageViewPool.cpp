/*
 * Keeps a pool of damage numbers under one canvas and hands them out already flying. Initialize
 * loads the template and builds the canvas and the pool; without a pool, Spawn returns nullptr and
 * both counts are 0. Each number's own OnComplete event brings it back, through the callback that
 * ReturnWhenFlown attaches.
 */
#include "game/ui/CarDamageViewPool.h"

#include "engine/core/Log.h"
#include "engine/di/Container.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Resources.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "game/ui/CarDamageView.h"
#include "game/ui/CarDamageViewSettings.h"

namespace gb::ui {
namespace {
constexpr int kCanvasOrder = 10;  // over the windows
}

void CarDamageViewPool::Inject(engine::di::Injector& in) {
    in(container_)(settings_);
}

void CarDamageViewPool::Initialize() {
    auto source = engine::scene::Resources::LoadTemplate(settings_->carDamageViewPrefab);
    if (!source) {
        engine::core::Log::Error("The damage number template " + settings_->carDamageViewPrefab +
                                 " is missing; hits show no numbers");
        // Leaves pool_ empty, the state the other methods test for.
        return;
    }
    auto& world = container_->world();
    auto& holder = world.CreateGameObject("DamageNumbers");
    world.DontDestroyOnLoad(holder);
    holder.AddComponent<engine::ui::Canvas>().sortingOrder = kCanvasOrder;
    canvas_.Reset(&holder);
    pool_ = std::make_unique<engine::di::GameObjectPool>(
        *container_, std::move(source),
        engine::di::PoolSettings{kInitialSize, kMaxSize, engine::di::PoolSettings::Growth::OneAtATime},
        &holder.transform(), [this](engine::scene::GameObject& object) { ReturnWhenFlown(object); });
}

// Hooked up once per number, as the pool makes it: handing it out again subscribes nothing.
void CarDamageViewPool::ReturnWhenFlown(engine::scene::GameObject& object) {
    auto* view = object.GetComponent<CarDamageView>();
    if (!view) return;
    // The callback keeps `this` and a reference to the object, so both must still exist whenever
    // the event fires. An object that is already inactive is not despawned again.
    view->OnComplete.Subscribe([this, &object] {
        if (pool_ && object.activeSelf()) pool_->Despawn(object);
    });
}

CarDamageView* CarDamageViewPool::Spawn(engine::scene::Transform* parent, glm::vec3 position, std::int32_t damage) {
    if (!pool_ || !canvas_) return nullptr;
    engine::scene::GameObject& object = pool_->Spawn(&canvas_->transform());
    auto* view = object.GetComponent<CarDamageView>();
    if (!view) {
        // Without a view there is no OnComplete to bring the object back, so it is returned here.
        pool_->Despawn(object);
        return nullptr;
    }
    // Must precede Fly: a reused number still has the shrunken scale and zero alpha of its last
    // flight, and Fly takes the current pose as its start.
    view->Reinitialize(parent, position, damage);
    view->Fly();
    return view;
}

int CarDamageViewPool::NumActive() const {
    return pool_ ? pool_->pool().NumActive() : 0;
}
int CarDamageViewPool::NumInactive() const {
    return pool_ ? pool_->pool().NumInactive() : 0;
}

}  // namespace gb::ui
