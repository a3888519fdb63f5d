#pragma once

namespace gb::engine::scene {
class GameObject;
class Transform;
}  // namespace gb::engine::scene

namespace gb::damagers {

// Makes the objects of one pool, all copies of the pool's template.
class IPoolableFactory {
public:
    virtual ~IPoolableFactory() = default;
    virtual engine::scene::GameObject& Create(engine::scene::Transform& parent) = 0;
};

}  // namespace gb::damagers
