#pragma once
#include <functional>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <memory>
#include <string>
#include <string_view>

#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/ValueTween.h"

namespace gb::engine::scene {
class Component;
class GameObject;
class Transform;
}  // namespace gb::engine::scene
namespace gb::engine::render {
class Material;
}
namespace gb::engine::ui {
class CanvasGroup;
class Graphic;
class RectTransform;
}  // namespace gb::engine::ui

namespace gb::engine::tween {

// Making tweens and asking about them. Every tween made here plays at once (from the next tween
// stage) on a TweenManager: the one of the engine that runs the target's world for tweens of scene
// things, the one given for the others (TweenManager::Of(gameObject())). Tweens of scene things take
// that thing as their target (the Transform, the CanvasGroup, ...), so Kill(&transform) stops them,
// and die quietly when its object is destroyed. The default ease is OutQuad; punches and shakes are linear.
class Tweens {
public:
    // Any value through a getter and a setter: float, glm::vec2/3/4 or glm::quat.
    template <class T>
    static Tween To(TweenManager& tweens, std::function<T()> getter, std::function<void(const T&)> setter, T end,
                    float duration) {
        return Play(tweens, MakeCore<ValueTween<T>>(std::move(getter), std::move(setter), std::move(end), duration));
    }
    // A float from one value to another, handed to `onValue` on every step.
    static Tween Float(TweenManager& tweens, float from, float to, float duration, std::function<void(float)> onValue);

    static Tween Move(scene::Transform& transform, glm::vec3 world, float duration);
    static Tween MoveX(scene::Transform& transform, float x, float duration);
    static Tween MoveY(scene::Transform& transform, float y, float duration);
    static Tween MoveZ(scene::Transform& transform, float z, float duration);
    static Tween LocalMove(scene::Transform& transform, glm::vec3 local, float duration);
    static Tween LocalMoveX(scene::Transform& transform, float x, float duration);
    static Tween LocalMoveY(scene::Transform& transform, float y, float duration);
    static Tween LocalMoveZ(scene::Transform& transform, float z, float duration);
    static Tween Scale(scene::Transform& transform, glm::vec3 scale, float duration);
    static Tween Scale(scene::Transform& transform, float scale, float duration);
    // Along the shortest arc to the rotation of the Euler angles (degrees).
    static Tween Rotate(scene::Transform& transform, glm::vec3 worldEuler, float duration);
    static Tween LocalRotate(scene::Transform& transform, glm::vec3 localEuler, float duration);

    static Tween Fade(ui::CanvasGroup& group, float alpha, float duration);
    static Tween Fade(ui::Graphic& graphic, float alpha, float duration);
    static Tween Color(ui::Graphic& graphic, glm::vec4 color, float duration);
    static Tween AnchorPos(ui::RectTransform& rect, glm::vec2 position, float duration);
    // A named float of a material; `owner` is the component that holds the material.
    static Tween MaterialFloat(scene::Component& owner, render::Material& material, std::string property, float value,
                               float duration);

    // Springs the value by `punch` and back, ending where it started.
    static Tween PunchScale(scene::Transform& transform, glm::vec3 punch, float duration, int vibrato = 10,
                            float elasticity = 1);
    static Tween PunchPosition(scene::Transform& transform, glm::vec3 punch, float duration, int vibrato = 10,
                               float elasticity = 1);
    static Tween PunchRotation(scene::Transform& transform, glm::vec3 punchDegrees, float duration, int vibrato = 10,
                               float elasticity = 1);
    // Shakes around the value it has, ending where it started.
    static Tween ShakeRotation(scene::Transform& transform, float duration, glm::vec3 strengthDegrees, int vibrato = 10,
                               float randomness = 90, bool fadeOut = true);
    static Tween ShakePosition(scene::Transform& transform, float duration, glm::vec3 strength, int vibrato = 10,
                               float randomness = 90, bool fadeOut = true);
    static Tween ShakeScale(scene::Transform& transform, float duration, glm::vec3 strength, int vibrato = 10,
                            float randomness = 90, bool fadeOut = true);

    static tween::Sequence Sequence(TweenManager& tweens);
    // Calls `callback` after `delay` seconds, of real time by default; kill the tween to cancel.
    static Tween DelayedCall(TweenManager& tweens, float delay, std::function<void()> callback,
                             bool ignoreTimeScale = true);

    // Stops the tweens of a target, a scene thing: an object, a component or a transform (with
    // `complete`, they jump to their end first). No target has no tweens.
    template <class T>
    static int Kill(const T* target, bool complete = false) {
        return target ? ManagerOf(*target).Kill(target, complete) : 0;
    }
    static int Kill(const char*, bool = false) = delete;  // a text is an id: use KillById
    static int KillById(TweenManager& tweens, std::string_view id, bool complete = false) {
        return tweens.KillById(id, complete);
    }
    template <class T>
    static int Complete(const T* target) {
        return target ? ManagerOf(*target).Complete(target) : 0;
    }
    static int Complete(const char*) = delete;
    static int CompleteById(TweenManager& tweens, std::string_view id) { return tweens.CompleteById(id); }
    template <class T>
    static bool IsTweening(const T* target) {
        return target && ManagerOf(*target).IsTweening(target);
    }
    static bool IsTweening(const char*) = delete;
    static bool IsTweeningById(TweenManager& tweens, std::string_view id) { return tweens.IsTweeningById(id); }

private:
    static TweenManager& ManagerOf(const scene::GameObject& object) { return TweenManager::Of(object); }
    static TweenManager& ManagerOf(const scene::Component& component);
    static TweenManager& ManagerOf(const scene::Transform& transform);
    static Tween Play(TweenManager& tweens, std::shared_ptr<TweenCore> core);
    template <class Owner>
    static Tween Play(Owner& owner, std::shared_ptr<TweenCore> core) {
        return Play(ManagerOf(owner), std::move(core));
    }
};

}  // namespace gb::engine::tween
