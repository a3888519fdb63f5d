#pragma once
#include "engine/scene/GameObject.h"

namespace gb::tools::GameObjectExtensions {

// The object's live T, added first when it has none.
template <class T>
T& AddOrGetComponent(engine::scene::GameObject& object) {
    if (T* existing = object.GetComponent<T>()) return *existing;
    return object.AddComponent<T>();
}

}  // namespace gb::tools::GameObjectExtensions
