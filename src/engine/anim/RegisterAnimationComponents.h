#pragma once

namespace gb::engine::anim {

// Makes the animation components known to templates and scenes.
void RegisterAnimationComponents();

}  // namespace gb::engine::anim
