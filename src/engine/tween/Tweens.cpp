/*
 * Turns a request to animate a property into a running tween. A property goes in as a getter and
 * setter pair, a punch or shake as a binder that adds offsets to a base value. The local helpers
 * also mark the core with a target, for later lookup, and an owner, whose end ends the tween. Play
 * then hands the core to a manager and returns a handle to it. The lambdas hold plain references
 * to the things they animate, so that owner link is what keeps them from outliving those things.
 */
#include "engine/tween/Tweens.h"

#include "engine/app/Engine.h"
#include "engine/render/Material.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/tween/PunchTween.h"
#include "engine/tween/SequenceCore.h"
#include "engine/tween/ShakeTween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace gb::engine::tween {
namespace {

using scene::Transform;

// A float that lives in the tween itself, handed to a callback on every step.
class FloatTween : public ValueTween<float> {
public:
    // The base is built before current_ and onValue_, which is fine because its lambdas only store
    // `this` and touch the members when called. With no SetFrom, startup reads `from` back through
    // the getter: from 2 to 6, an eased 0.25 hands 3 to the callback.
    FloatTween(float from, float to, float duration, std::function<void(float)> onValue)
        : ValueTween<float>([this] { return current_; },
                            [this](const float& v) {
                                current_ = v;
                                // An empty callback is allowed; the value still advances.
                                if (onValue_) onValue_(v);
                            },
                            to, duration),
          current_(from),
          onValue_(std::move(onValue)) {}

private:
    float current_;
    std::function<void(float)> onValue_;
};

// The scene thing whose end ends a tween: a transform's object, or the component itself.
scene::Object& OwnerOf(Transform& transform) {
    return transform.gameObject();
}
scene::Object& OwnerOf(scene::Component& component) {
    return component;
}

// Callers must spell out T, since it can't be deduced from a lambda through std::function. Target
// and owner are separate because they can differ, as in MaterialFloat.
template <class T, class Owner>
std::shared_ptr<TweenCore> Value(Owner& owner, const void* target, std::function<T()> get,
                                 std::function<void(const T&)> set, T end, float duration) {
    auto core = MakeCore<ValueTween<T>>(std::move(get), std::move(set), std::move(end), duration);
    core->target = target;
    core->SetOwner(OwnerOf(owner));
    return core;
}

// One axis of a position: reads and writes only that component.
std::shared_ptr<TweenCore> Axis(Transform& t, int axis, bool local, float value, float duration) {
    return Value<float>(
        t, &t, [&t, axis, local] { return (local ? t.localPosition() : t.position())[axis]; },
        [&t, axis, local](const float& v) {
            // Reads the whole position afresh on every step, so tweens of different axes can run
            // together: MoveX from (1, 2, 3) to 5 writes x = 3 halfway and keeps whatever y and z
            // are by then.
            glm::vec3 p = local ? t.localPosition() : t.position();
            p[axis] = v;
            if (local)
                t.SetLocalPosition(p);
            else
                t.SetPosition(p);
        },
        value, duration);
}

// The arguments after the binder go to the core's constructor in the order given, so callers must
// follow that constructor's order.
template <class Core, class... Args>
std::shared_ptr<TweenCore> Offset(Transform& t, OffsetTween::Binder binder, Args... args) {
    auto core = MakeCore<Core>(std::move(binder), args...);
    core->target = &t;
    core->SetOwner(OwnerOf(t));
    return core;
}

// The base is read when the binder runs, not when it is made, and is then fixed in the applier.
// Offsets therefore don't accumulate: with base x 5, offsets 3 and then 0 give 8 and then 5.
OffsetTween::Binder PositionBinder(Transform& t) {
    return [&t]() -> OffsetTween::Applier {
        glm::vec3 base = t.localPosition();
        return [&t, base](const glm::vec3& offset) { t.SetLocalPosition(base + offset); };
    };
}

// The offset is added, not multiplied: 0.2 on a scale of 2 gives 2.2.
OffsetTween::Binder ScaleBinder(Transform& t) {
    return [&t]() -> OffsetTween::Applier {
        glm::vec3 base = t.localScale();
        return [&t, base](const glm::vec3& offset) { t.SetLocalScale(base + offset); };
    };
}

OffsetTween::Binder RotationBinder(Transform& t) {
    return [&t]() -> OffsetTween::Applier {
        glm::quat base = t.localRotation();
        // With the offset on the right, it turns the object about its own axes as they stand at
        // the base rotation.
        return [&t, base](const glm::vec3& degrees) { t.SetLocalRotation(base * Transform::FromEuler(degrees)); };
    };
}

}  // namespace

// Both overloads are defined here because the header only forward-declares their parameter types.
TweenManager& Tweens::ManagerOf(const scene::Component& component) {
    return TweenManager::Of(component.gameObject());
}

TweenManager& Tweens::ManagerOf(const Transform& transform) {
    return TweenManager::Of(transform.gameObject());
}

Tween Tweens::Play(TweenManager& tweens, std::shared_ptr<TweenCore> core) {
    // Add must come first: the move on the next line may leave `core` empty.
    tweens.Add(core);
    return Tween(std::move(core));
}

// No target or owner is set, so no object's end stops this tween; whatever `onValue` captures must
// live as long as the tween does.
Tween Tweens::Float(TweenManager& tweens, float from, float to, float duration, std::function<void(float)> onValue) {
    return Play(tweens, MakeCore<FloatTween>(from, to, duration, std::move(onValue)));
}

Tween Tweens::Move(Transform& t, glm::vec3 world, float duration) {
    return Play(
        t, Value<glm::vec3>(
               t, &t, [&t] { return t.position(); }, [&t](const glm::vec3& v) { t.SetPosition(v); }, world, duration));
}

// Holds world y and z, so under a rotated parent several local components may change.
Tween Tweens::MoveX(Transform& t, float x, float duration) {
    return Play(t, Axis(t, 0, false, x, duration));
}
Tween Tweens::MoveY(Transform& t, float y, float duration) {
    return Play(t, Axis(t, 1, false, y, duration));
}
Tween Tweens::MoveZ(Transform& t, float z, float duration) {
    return Play(t, Axis(t, 2, false, z, duration));
}

Tween Tweens::LocalMove(Transform& t, glm::vec3 local, float duration) {
    return Play(t, Value<glm::vec3>(
                       t, &t, [&t] { return t.localPosition(); }, [&t](const glm::vec3& v) { t.SetLocalPosition(v); },
                       local, duration));
}

Tween Tweens::LocalMoveX(Transform& t, float x, float duration) {
    return Play(t, Axis(t, 0, true, x, duration));
}
Tween Tweens::LocalMoveY(Transform& t, float y, float duration) {
    return Play(t, Axis(t, 1, true, y, duration));
}
Tween Tweens::LocalMoveZ(Transform& t, float z, float duration) {
    return Play(t, Axis(t, 2, true, z, duration));
}

Tween Tweens::Scale(Transform& t, glm::vec3 scale, float duration) {
    return Play(t, Value<glm::vec3>(
                       t, &t, [&t] { return t.localScale(); }, [&t](const glm::vec3& v) { t.SetLocalScale(v); }, scale,
                       duration));
}

// Ends uniform even from an uneven start: (1, 2, 1) to 2 ends at (2, 2, 2).
Tween Tweens::Scale(Transform& t, float scale, float duration) {
    return Scale(t, glm::vec3(scale), duration);
}

// The angles become one quaternion up front, so whole turns are lost: from 0, a 270 degree target
// turns 90 degrees the other way.
Tween Tweens::Rotate(Transform& t, glm::vec3 worldEuler, float duration) {
    return Play(t, Value<glm::quat>(
                       t, &t, [&t] { return t.rotation(); }, [&t](const glm::quat& q) { t.SetRotation(q); },
                       Transform::FromEuler(worldEuler), duration));
}

Tween Tweens::LocalRotate(Transform& t, glm::vec3 localEuler, float duration) {
    return Play(t, Value<glm::quat>(
                       t, &t, [&t] { return t.localRotation(); }, [&t](const glm::quat& q) { t.SetLocalRotation(q); },
                       Transform::FromEuler(localEuler), duration));
}

Tween Tweens::Fade(ui::CanvasGroup& group, float alpha, float duration) {
    return Play(group, Value<float>(
                           group, &group, [&group] { return group.alpha; },
                           [&group](const float& a) { group.alpha = a; }, alpha, duration));
}

// Writes only the alpha of `color`; a Color tween running on the same graphic writes it too, so
// the two would compete.
Tween Tweens::Fade(ui::Graphic& graphic, float alpha, float duration) {
    return Play(graphic, Value<float>(
                             graphic, &graphic, [&graphic] { return graphic.color.a; },
                             [&graphic](const float& a) { graphic.color.a = a; }, alpha, duration));
}

Tween Tweens::Color(ui::Graphic& graphic, glm::vec4 color, float duration) {
    return Play(graphic, Value<glm::vec4>(
                             graphic, &graphic, [&graphic] { return graphic.color; },
                             [&graphic](const glm::vec4& c) { graphic.color = c; }, color, duration));
}

Tween Tweens::AnchorPos(ui::RectTransform& rect, glm::vec2 position, float duration) {
    return Play(rect, Value<glm::vec2>(
                          rect, &rect, [&rect] { return rect.anchoredPosition; },
                          [&rect](const glm::vec2& p) { rect.anchoredPosition = p; }, position, duration));
}

// The target is the material, so a lookup by the owner's address doesn't find this tween. Each
// lambda keeps its own copy of the property name, which must outlast this call.
Tween Tweens::MaterialFloat(scene::Component& owner, render::Material& material, std::string property, float value,
                            float duration) {
    return Play(owner, Value<float>(
                           owner, &material, [&material, property] { return material.GetFloat(property); },
                           [&material, property](const float& v) { material.SetFloat(property, v); }, value, duration));
}

// A punch started while another is moving the scale takes the displaced scale as its base, so
// complete the earlier one first if the resting scale matters.
Tween Tweens::PunchScale(Transform& t, glm::vec3 punch, float duration, int vibrato, float elasticity) {
    return Play(t, Offset<PunchTween>(t, ScaleBinder(t), punch, duration, vibrato, elasticity));
}

Tween Tweens::PunchPosition(Transform& t, glm::vec3 punch, float duration, int vibrato, float elasticity) {
    return Play(t, Offset<PunchTween>(t, PositionBinder(t), punch, duration, vibrato, elasticity));
}

Tween Tweens::PunchRotation(Transform& t, glm::vec3 punchDegrees, float duration, int vibrato, float elasticity) {
    return Play(t, Offset<PunchTween>(t, RotationBinder(t), punchDegrees, duration, vibrato, elasticity));
}

// Callers give the duration first, but the core takes the strength first, hence the swap below.
Tween Tweens::ShakeRotation(Transform& t, float duration, glm::vec3 strengthDegrees, int vibrato, float randomness,
                            bool fadeOut) {
    return Play(t, Offset<ShakeTween>(t, RotationBinder(t), strengthDegrees, duration, vibrato, randomness, fadeOut));
}

Tween Tweens::ShakePosition(Transform& t, float duration, glm::vec3 strength, int vibrato, float randomness,
                            bool fadeOut) {
    return Play(t, Offset<ShakeTween>(t, PositionBinder(t), strength, duration, vibrato, randomness, fadeOut));
}

Tween Tweens::ShakeScale(Transform& t, float duration, glm::vec3 strength, int vibrato, float randomness,
                         bool fadeOut) {
    return Play(t, Offset<ShakeTween>(t, ScaleBinder(t), strength, duration, vibrato, randomness, fadeOut));
}

// The sequence is added while still empty; it first moves in the next tween stage, which leaves
// the caller time to fill it. The qualified name is needed because plain `Sequence` means this
// function here.
tween::Sequence Tweens::Sequence(TweenManager& tweens) {
    auto core = MakeCore<SequenceCore>();
    tweens.Add(core);
    return tween::Sequence(std::move(core));
}

// An empty sequence serves as the timer: it has nothing to play, so it completes once its delay is
// over. Even with no delay the callback waits for a tween stage and never runs inside this call.
Tween Tweens::DelayedCall(TweenManager& tweens, float delay, std::function<void()> callback, bool ignoreTimeScale) {
    auto core = MakeCore<SequenceCore>();
    // Negative and NaN delays both fail the comparison and become 0.
    core->delay = delay > 0 ? delay : 0;
    core->ignoreTimeScale = ignoreTimeScale;
    core->onComplete = std::move(callback);
    return Play(tweens, std::move(core));
}

}  // namespace gb::engine::tween
