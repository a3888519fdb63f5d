#pragma once
#include <string_view>

namespace gb::engine::scene {

class Component;
class GameObject;

// The first component on `object` whose registered type name is `typeName`, or nullptr.
Component* FindComponentByTypeName(GameObject& object, std::string_view typeName);

}  // namespace gb::engine::scene
