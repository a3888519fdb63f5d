#pragma once
#include <cstdint>
#include <glm/vec3.hpp>
#include <memory>

#include "engine/di/GameObjectPool.h"
#include "engine/di/Interfaces.h"
#include "engine/scene/Ref.h"

namespace gb::engine::di {
class Container;
class Injector;
}  // namespace gb::engine::di
namespace gb::engine::scene {
class GameObject;
class Transform;
}  // namespace gb::engine::scene

namespace gb::ui {

class CarDamageView;
struct CarDamageViewSettings;

// The damage numbers, made up front and reused: a number goes back by itself when its flight
// ends. They live on a canvas of their own, above the windows, that outlasts scene changes.
class CarDamageViewPool : public engine::di::IInitializable {
public:
    using Interfaces = engine::di::Interfaces<engine::di::IInitializable>;
    static constexpr int kInitialSize = 100;
    static constexpr int kMaxSize = 200;

    void Inject(engine::di::Injector& in);
    void Initialize() override;

    // A number flying off `parent` at `position`; nullptr when the template is missing.
    CarDamageView* Spawn(engine::scene::Transform* parent, glm::vec3 position, std::int32_t damage);
    int NumActive() const;
    int NumInactive() const;

private:
    void ReturnWhenFlown(engine::scene::GameObject& object);

    engine::di::Container* container_ = nullptr;
    CarDamageViewSettings* settings_ = nullptr;
    engine::scene::Ref<engine::scene::GameObject> canvas_;
    std::unique_ptr<engine::di::GameObjectPool> pool_;
};

}  // namespace gb::ui
