#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Template.h"
#include "game/cars/CarType.h"

namespace gb::cars {

// The car templates of every type, one list for the player's cars and one for the bots'.
// Each entry is a template resource path; a template's type is the "Type" of the car view on
// its root.
class CarPrefabSettings {
public:
    std::vector<std::string> playerCarPrefabs;
    std::vector<std::string> botCarPrefabs;

    template <class V>
    static void Reflect(V& v) {
        v("playerCarPrefabs", &CarPrefabSettings::playerCarPrefabs);
        v("botCarPrefabs", &CarPrefabSettings::botCarPrefabs);
    }

    // The first template of `type`; KeyNotFoundError names the type when the list has none,
    // InvalidOperationError names a listed template that cannot be loaded.
    std::shared_ptr<const engine::scene::Template> GetPlayerCar(CarType type) const;
    std::shared_ptr<const engine::scene::Template> GetBotCar(CarType type) const;
    // A uniformly random bot template.
    std::shared_ptr<const engine::scene::Template> GetRandomBotCar() const;

    // The car type a template declares, None when its root has no car view.
    static CarType TypeOf(const engine::scene::Template& car);
};

}  // namespace gb::cars
