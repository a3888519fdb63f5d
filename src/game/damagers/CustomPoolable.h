#pragma once
#include "engine/scene/Behaviour.h"

namespace gb::damagers {

// A behaviour on a pooled object; it is made ready for each use with `Info`.
template <class Info>
class CustomPoolable : public engine::scene::Behaviour {
public:
    using ReinitializingInfo = Info;
    virtual void Reinitialize(const Info& info) = 0;
};

}  // namespace gb::damagers
