/*
 * Adds the animation player and controller to the component registry, which has to happen before
 * data naming either type is read.
 */
#include "engine/anim/RegisterAnimationComponents.h"

#include "engine/anim/AnimationController.h"
#include "engine/anim/AnimationPlayer.h"
#include "engine/scene/ComponentRegistry.h"

namespace gb::engine::anim {

void RegisterAnimationComponents() {
    scene::ComponentRegistry::Register<AnimationPlayer>();
    scene::ComponentRegistry::Register<AnimationController>();
}

}  // namespace gb::engine::anim
