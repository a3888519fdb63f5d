/*
 * Checks that a clip's track targets exist and converts clip references to and from JSON. Reading
 * takes a resource path and loads the clip at once; writing gives back that path alone, without
 * the root.
 */
#include "engine/anim/ClipRef.h"

#include "engine/core/Error.h"
#include "engine/scene/RefCodec.h"

namespace gb::engine::anim {

void CheckTargets(const AnimationClip& clip, scene::GameObject& root) {
    for (const auto& track : clip.tracks)
        if (!root.transform().Find(track.target))
            throw ArgumentError("Animation clip " + clip.path + ": no object '" + track.target + "' under '" +
                                root.name() + "' to animate");
}

}  // namespace gb::engine::anim

namespace gb::engine::serial {

void JsonCodec<anim::ClipRef>::Read(const nlohmann::json& json, anim::ClipRef& out, ReadContext& ctx) {
    if (!json.is_string()) ctx.Fail("expected a clip's resource path");
    try {
        out.clip = anim::AnimationClip::Load(json.get<std::string>());
    } catch (const FormatError& e) {
        // Only a FormatError is reported through the context; other exceptions from the load leave
        // Read unchanged.
        ctx.Fail(e.what());
    }
    // In a template, the targets are checked (and the root taken) once the whole template exists.
    if (auto* state = static_cast<scene::TemplateBuildState*>(ctx.user)) {
        // The entry captures out by reference, so the field must still be at the same address when
        // the entry runs.
        state->refs.push_back({"", state->refRoot, [&out](scene::GameObject& root, std::string_view) {
                                   anim::CheckTargets(*out.clip, root);
                                   out.root = &root;
                                   return true;
                               }});
    }
}

nlohmann::json JsonCodec<anim::ClipRef>::Write(const anim::ClipRef& value) {
    return value.clip ? nlohmann::json(value.clip->path) : nlohmann::json(nullptr);
}

}  // namespace gb::engine::serial
