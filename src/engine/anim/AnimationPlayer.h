#pragma once
#include <cstddef>
#include <glm/gtc/quaternion.hpp>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimationLayer.h"
#include "engine/anim/ClipRef.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace gb::engine::render {
class MeshRenderer;
}

namespace gb::engine::anim {

// The animation component: layers that play clips and mixers, advanced by the engine in the frame's
// animation stage on scaled game time. Later layers override what earlier ones set. A clip's tracks
// are bound to their objects once, the first time the clip plays here; a playing clip writes only the
// properties it has tracks for.
//   { "type": "AnimationPlayer" }
class AnimationPlayer : public scene::Behaviour {
public:
    // Where clips set in code find their targets; this object when unset.
    scene::Ref<scene::GameObject> root;

    template <class V>
    static void Reflect(V& v) {
        v("root", &AnimationPlayer::root);
    }

    AnimationPlayer();
    ~AnimationPlayer() override;

    // The layer at `index`, made on first use; layer 0 always exists.
    AnimationLayer& layer(std::size_t index = 0);
    std::size_t layerCount() const { return layers_.size(); }
    // Stops every layer; the objects keep their current pose.
    void Stop();

    // Binds the clip's tracks to their objects (once per clip and root). Throws ArgumentError naming the
    // clip when a target is missing or a material track's object has no MeshRenderer.
    void Bind(const ClipRef& clip);
    // Adds the clip's pose at `time`, with `weight`, to what the next Apply writes.
    void Pose(const ClipRef& clip, float time, float weight);
    // Writes the weighted poses added since the last Apply.
    void Apply();

    // One animation stage: every layer in order.
    void Advance(float seconds);

    void OnEnable() override;
    void OnDisable() override;

private:
    struct Channel {
        scene::Ref<scene::GameObject> object;
        scene::Ref<render::MeshRenderer> renderer;
        TrackProperty property = TrackProperty::Position;
        std::string parameter;
        glm::vec3 sum{0};
        glm::quat rotation{0, 0, 0, 0};
        float weight = 0;
    };
    struct Binding {
        const AnimationClip* clip = nullptr;
        const scene::GameObject* root = nullptr;
        std::vector<int> channels;  // per track
    };

    scene::GameObject& RootFor(const ClipRef& clip);
    const Binding* Find(const AnimationClip* clip, const scene::GameObject* root) const;
    int ChannelFor(const AnimationClip& clip, const ClipTrack& track, scene::GameObject& target);

    std::vector<std::unique_ptr<AnimationLayer>> layers_;
    std::vector<Channel> channels_;
    std::vector<Binding> bindings_;
};

}  // namespace gb::engine::anim
