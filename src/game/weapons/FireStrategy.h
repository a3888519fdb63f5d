#pragma once
#include <glm/vec3.hpp>
#include <vector>

#include "engine/async/FrameAllocator.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace gb::weapons {

// The directions of one volley. A volley is drawn on every attack (and a spaced one is kept
// in its routine until its last shot): its list lives in the frame allocator's free lists.
using Volley = std::vector<glm::vec3, engine::async::FrameAllocatorOf<glm::vec3>>;

// Which directions one volley of a ranged weapon flies in, around a reference forward axis.
class FireStrategy : public engine::scene::Behaviour {
public:
    // The object whose forward axis the volley is aimed along (its weapon's, by default).
    void Configure(engine::scene::GameObject& forwardReference);
    // The reference's forward axis; this object's own until one is configured.
    glm::vec3 Forward() const;

    virtual Volley GetDirections() const = 0;

private:
    engine::scene::Ref<engine::scene::GameObject> forwardReference_;
};

}  // namespace gb::weapons
