#pragma once
#include <memory>

namespace gb::engine::scene {

// Base of everything that lives in a scene. Memory is shared-owned (no dangling
// pointers), while "destroyed" is the liveness that game code checks through Ref.
class Object : public std::enable_shared_from_this<Object> {
public:
    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() = default;

    bool IsDestroyed() const { return destroyed_; }

protected:
    bool destroyed_ = false;
    friend class World;
};

}  // namespace gb::engine::scene
