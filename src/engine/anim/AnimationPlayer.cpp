/*
 * Blends the tracks of clips and writes the result to objects and materials. Bind resolves a
 * clip's tracks into channels, one per animated property of an object; Pose adds weighted samples
 * to them; Apply writes the weighted mean and resets them. The layers share these channels, so
 * each layer applies its own poses before the next one adds any, which makes later layers override
 * instead of blend. While enabled, the player is listed in the animation system, which calls
 * Advance.
 */
#include "engine/anim/AnimationPlayer.h"

#include "engine/anim/AnimationSystem.h"
#include "engine/app/Engine.h"
#include "engine/core/Error.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"

namespace gb::engine::anim {

AnimationPlayer::AnimationPlayer() {
    layers_.push_back(std::make_unique<AnimationLayer>(*this));
}

AnimationPlayer::~AnimationPlayer() = default;

// Layers are held by pointer, so a reference handed out earlier stays valid when the list grows.
AnimationLayer& AnimationPlayer::layer(std::size_t index) {
    while (layers_.size() <= index) layers_.push_back(std::make_unique<AnimationLayer>(*this));
    return *layers_[index];
}

void AnimationPlayer::Stop() {
    for (auto& each : layers_) each->Stop();
}

// The clip's own root wins, then the player's root, then this object.
scene::GameObject& AnimationPlayer::RootFor(const ClipRef& clip) {
    if (auto* own = clip.root.get()) return *own;
    if (auto* set = root.get()) return *set;
    return gameObject();
}

const AnimationPlayer::Binding* AnimationPlayer::Find(const AnimationClip* clip, const scene::GameObject* at) const {
    for (const auto& binding : bindings_)
        if (binding.clip == clip && binding.root == at) return &binding;
    return nullptr;
}

void AnimationPlayer::Bind(const ClipRef& clip) {
    if (!clip) return;
    scene::GameObject& at = RootFor(clip);
    if (Find(clip.clip.get(), &at)) return;
    // Checked first, so that the Find below cannot return null. The binding is stored only when
    // every track has its channel, so after a throw the next Bind tries again.
    CheckTargets(*clip, at);
    Binding binding{clip.clip.get(), &at, {}};
    for (const auto& track : clip->tracks)
        binding.channels.push_back(ChannelFor(*clip, track, at.transform().Find(track.target)->gameObject()));
    bindings_.push_back(std::move(binding));
}

int AnimationPlayer::ChannelFor(const AnimationClip& clip, const ClipTrack& track, scene::GameObject& target) {
    // Clips that drive the same property of one object share a channel, which lets a mixer's poses
    // add up. Bindings keep indices, as growing the vector may move the channels.
    for (std::size_t i = 0; i < channels_.size(); ++i) {
        const Channel& channel = channels_[i];
        if (channel.object.get() == &target && channel.property == track.property &&
            channel.parameter == track.parameter)
            return static_cast<int>(i);
    }
    Channel channel;
    channel.object = &target;
    channel.property = track.property;
    channel.parameter = track.parameter;
    if (track.property == TrackProperty::MaterialFloat) {
        channel.renderer = target.GetComponent<render::MeshRenderer>();
        if (!channel.renderer)
            throw ArgumentError("Animation clip " + clip.path + ": object '" + target.name() +
                                "' has no MeshRenderer for the material float '" + track.parameter + "'");
    }
    channels_.push_back(std::move(channel));
    return static_cast<int>(channels_.size()) - 1;
}

void AnimationPlayer::Pose(const ClipRef& clip, float time, float weight) {
    if (!clip || weight <= 0) return;
    const Binding* binding = Find(clip.clip.get(), &RootFor(clip));
    if (!binding) return;
    const auto& tracks = clip->tracks;
    for (std::size_t i = 0; i < tracks.size(); ++i) {
        Channel& channel = channels_[binding->channels[i]];
        if (channel.property == TrackProperty::Rotation) {
            glm::quat q = tracks[i].SampleRotation(time);
            // A quaternion and its negative are the same rotation, but summed with opposite signs
            // they would cancel each other out.
            if (glm::dot(channel.rotation, q) < 0) q = -q;  // blend along the shorter way
            channel.rotation += q * weight;
        } else {
            channel.sum += tracks[i].Sample(time) * weight;
        }
        channel.weight += weight;
    }
}

void AnimationPlayer::Apply() {
    for (Channel& channel : channels_) {
        if (channel.weight <= 0) continue;
        // Dividing by the weight makes a partial sum whole: an x of 4 posed alone at weight 0.25
        // sums to 1 and is written as 4. This happens when only one of a mixer's two clips has the
        // track.
        const glm::vec3 value = channel.sum / channel.weight;
        if (auto* object = channel.object.get()) {
            scene::Transform& t = object->transform();
            switch (channel.property) {
                case TrackProperty::Position:
                    t.SetLocalPosition(value);
                    break;
                case TrackProperty::Rotation:
                    t.SetLocalRotation(glm::normalize(channel.rotation));
                    break;
                case TrackProperty::Scale:
                    t.SetLocalScale(value);
                    break;
                case TrackProperty::MaterialFloat:
                    if (auto* renderer = channel.renderer.get())
                        renderer->material.SetFloat(channel.parameter, value.x);
                    break;
            }
        }
        // Reset even when the object is gone, so that nothing carries over into the next layer's
        // poses.
        channel.sum = glm::vec3(0);
        channel.rotation = glm::quat(0, 0, 0, 0);
        channel.weight = 0;
    }
}

// The size is read anew on each step, so a layer made by a callback is advanced in this same pass.
void AnimationPlayer::Advance(float seconds) {
    // A callback may add layers: index, do not iterate.
    for (std::size_t i = 0; i < layers_.size(); ++i) layers_[i]->Advance(seconds);
}

void AnimationPlayer::OnEnable() {
    AnimationSystem::Of(app::Engine::Of(gameObject())).Add(*this);
}

void AnimationPlayer::OnDisable() {
    // Leaving never makes the system: at shutdown it may be gone.
    if (auto* system = app::Engine::Of(gameObject()).FindService<AnimationSystem>()) system->Remove(*this);
}

}  // namespace gb::engine::anim
