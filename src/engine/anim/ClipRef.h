#pragma once
#include <memory>
#include <string>

#include "engine/anim/AnimationClip.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/serial/JsonCodec.h"

namespace gb::engine::anim {

// A clip as a field of a component: written in template data as its resource path
// ("Animations/CarAttack"). A clip read from a template animates that template: its track targets are
// paths from the template root, checked when the template is built, so a clip naming an object the car
// does not have fails the build. A clip set in code animates the player's own object unless `root` is set.
struct ClipRef {
    std::shared_ptr<const AnimationClip> clip;
    scene::Ref<scene::GameObject> root;

    explicit operator bool() const { return clip != nullptr; }
    const AnimationClip* operator->() const { return clip.get(); }
    const AnimationClip& operator*() const { return *clip; }
};

// Throws ArgumentError naming the clip's file when one of its tracks names an object missing under `root`.
void CheckTargets(const AnimationClip& clip, scene::GameObject& root);

}  // namespace gb::engine::anim

namespace gb::engine::serial {

template <>
struct JsonCodec<anim::ClipRef> {
    static void Read(const nlohmann::json& json, anim::ClipRef& out, ReadContext& ctx);
    static nlohmann::json Write(const anim::ClipRef& value);
};

}  // namespace gb::engine::serial
