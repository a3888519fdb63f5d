#pragma once
#include <string>

namespace gb::engine::di {
class Container;
class Injector;
}  // namespace gb::engine::di
namespace gb::engine::scene {
class GameObject;
class Transform;
}  // namespace gb::engine::scene

namespace gb::craftingroom {

struct CarModelSettings;

// Builds the model of a crafted result for the crafting room to show.
class PlayerWeaponFactory {
public:
    void Inject(engine::di::Injector& in);

    // The model of the first entry with that id, under `parent`; KeyNotFoundError names an id
    // that has none, InvalidOperationError a template that cannot be loaded.
    engine::scene::GameObject& Create(const std::string& weaponId, engine::scene::Transform& parent);

private:
    const CarModelSettings* carModelSettings_ = nullptr;
    engine::di::Container* container_ = nullptr;
};

}  // namespace gb::craftingroom
