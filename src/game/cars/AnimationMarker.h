#pragma once
#include "engine/anim/AnimationClip.h"

namespace gb::cars {

// A named moment of a car's clip, in seconds from its start ("OnStart", "OnEnd").
using AnimationMarker = engine::anim::ClipMarker;

}  // namespace gb::cars
