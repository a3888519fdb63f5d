/*
 * Turns configured resource paths into loaded car templates, either by car type or at random. A
 * lookup by type loads the listed templates in order and reads each one's type from its JSON until
 * one matches. Failures are reported by exception, so callers never get a null template.
 */
#include "game/cars/CarPrefabSettings.h"

#include "engine/core/EnumNames.h"
#include "engine/core/Error.h"
#include "engine/scene/Resources.h"
#include "game/tools/EnumerableExtensions.h"

namespace gb::cars {
namespace {

using engine::scene::Template;

// Turns a null result into an exception naming the path, which lets the callers dereference the
// template unchecked.
std::shared_ptr<const Template> Load(const std::string& path) {
    auto car = engine::scene::Resources::LoadTemplate(path);
    if (!car) throw InvalidOperationError("The car template " + path + " cannot be loaded");
    return car;
}

// List order matters: of two templates with the same type the earlier wins, and a path that cannot
// be loaded throws if it stands before the match. `list` serves only the error message.
std::shared_ptr<const Template> FirstOfType(const std::vector<std::string>& paths, CarType type, const char* list) {
    for (const auto& path : paths) {
        auto car = Load(path);
        if (CarPrefabSettings::TypeOf(*car) == type) return car;
    }
    throw KeyNotFoundError("CarPrefabSettings." + std::string(list) + " has no car of type " + EnumToString(type));
}

}  // namespace

std::shared_ptr<const Template> CarPrefabSettings::GetPlayerCar(CarType type) const {
    return FirstOfType(playerCarPrefabs, type, "playerCarPrefabs");
}

std::shared_ptr<const Template> CarPrefabSettings::GetBotCar(CarType type) const {
    return FirstOfType(botCarPrefabs, type, "botCarPrefabs");
}

std::shared_ptr<const Template> CarPrefabSettings::GetRandomBotCar() const {
    if (botCarPrefabs.empty()) throw InvalidOperationError("CarPrefabSettings.botCarPrefabs is empty");
    return Load(tools::EnumerableExtensions::RandomElement(botCarPrefabs));
}

// Reads the raw template data, so no car has to be created. The first car view decides alone: if
// its "Type" is missing or unreadable the result is None, and later components are not tried.
CarType CarPrefabSettings::TypeOf(const Template& car) {
    const auto components = car.root.find("components");
    if (components == car.root.end() || !components->is_array()) return CarType::None;
    for (const auto& component : *components) {
        const auto kind = component.value("type", std::string());
        if (kind != "PlayerView" && kind != "BotView" && kind != "CharacterView") continue;
        const auto declared = component.find("Type");
        if (declared == component.end()) return CarType::None;
        // The type may be stored as a number or a name: 3 and "Bat" both give CarType::Bat.
        if (declared->is_number_integer()) return static_cast<CarType>(declared->get<int>());
        if (declared->is_string())
            if (auto type = EnumFromString<CarType>(declared->get<std::string>())) return *type;
        return CarType::None;
    }
    return CarType::None;
}

}  // namespace gb::cars
