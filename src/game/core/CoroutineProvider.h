#pragma once
#include "engine/scene/Behaviour.h"

namespace gb::core {

// The behaviour services and commands run their frame-stepped routines on.
class CoroutineProvider : public engine::scene::Behaviour {};

}  // namespace gb::core
