#pragma once
#include "engine/di/Interfaces.h"

namespace gb::engine::di {
class Injector;
}
namespace gb::combat {
class Entity;
class EntityProvider;
struct Hit;
}  // namespace gb::combat

namespace gb::ui {

class CarDamageViewPool;

// Puts a damage number over every entity of the battle each time it loses health.
class CarDamageViewSpawner : public engine::di::IInitializable {
public:
    using Interfaces = engine::di::Interfaces<engine::di::IInitializable>;

    void Inject(engine::di::Injector& in);
    void Initialize() override;
    void OnHit(combat::Entity& entity, const combat::Hit& hit);

private:
    combat::EntityProvider* entityProvider_ = nullptr;
    CarDamageViewPool* pool_ = nullptr;
};

}  // namespace gb::ui
