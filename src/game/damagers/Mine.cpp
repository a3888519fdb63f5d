/*
 * Runs a mine from throw to blast. Reinitialize resets it, and Fly joins jump, spin and growth
 * into one sequence whose end calls OnMineArrive. That starts Arm, which resolves an attack each
 * frame until one has hits and then calls Explode. The exploded_ flag limits this to one blast
 * until Reinitialize clears it.
 */
#include "game/damagers/Mine.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/core/Random.h"
#include "engine/tween/Tweens.h"

namespace gb::damagers {

using engine::tween::Tweens;

namespace {

void SetShown(const engine::scene::Ref<engine::scene::GameObject>& object, bool shown) {
    if (auto* go = object.get()) go->SetActive(shown);
}

}  // namespace

void Mine::Awake() {
    SetShown(circle, false);
}

// A hidden or destroyed mine neither flies on nor lands.
void Mine::OnDisable() {
    flight_.Kill();
}
void Mine::OnDestroy() {
    flight_.Kill();
}

void Mine::Reinitialize(const DamagerReinitializingInfo& info) {
    Damager::Reinitialize(info);
    transform().SetRotation(info.Rotation);
    transform().SetLocalScale(glm::vec3(0));
    SetShown(circle, false);
    exploded_ = false;
}

void Mine::Fly(const glm::vec3& targetPosition) {
    flight_.Kill();
    engine::scene::Transform& t = transform();
    const glm::vec3 start = t.position();
    const glm::quat startRotation = t.rotation();
    const float height = jumpPower;
    // With rotationAngle 360 and rotationDelta 0.3 the turn lies between 252 and 468 degrees.
    const float turn = rotationAngle * (1 + engine::core::Random::Range(-rotationDelta, rotationDelta));

    auto jump = Tweens::Float(engine::tween::TweenManager::Of(gameObject()), 0, 1, JumpDuration,
                              [&t, start, targetPosition, height](float k) {
                                  // At k = 0.5 the term added to y is height * 4 * 0.25, exactly
                                  // height; at 0 and 1 it is zero, so the jump starts and ends on
                                  // the given points.
                                  glm::vec3 p = start + (targetPosition - start) * k;
                                  p.y +=
                                      height * 4 * k * (1 - k);  // one arc, `height` above the straight line at its top
                                  t.SetPosition(p);
                              });
    auto spin = Tweens::Float(
        engine::tween::TweenManager::Of(gameObject()), 0, turn, JumpDuration, [&t, startRotation](float degrees) {
            // Multiplying on the left turns the mine about the world's vertical axis, whatever
            // tilt startRotation has.
            t.SetRotation(glm::angleAxis(glm::radians(degrees), glm::vec3(0, 1, 0)) * startRotation);
        });
    // Reinitialize leaves the scale at zero, so the default additionalSize grows the mine to 0.3.
    auto grow = Tweens::Scale(t, t.localScale() + glm::vec3(additionalSize), JumpDuration);
    flight_ = Tweens::Sequence(engine::tween::TweenManager::Of(gameObject()))
                  .Append(jump)
                  .Join(spin)
                  .Join(grow)
                  .OnComplete([this] { OnMineArrive(); });
}

void Mine::OnMineArrive() {
    SetShown(circle, true);
    onArrive_.Invoke();
    // An OnArrive subscriber may already have exploded or hidden the mine, and then it must not
    // arm.
    if (!exploded_ && isActiveAndEnabled()) arming_ = StartRoutine(Arm());
}

engine::scene::Routine Mine::Arm() {
    // Waiting first means no attack is resolved before StartRoutine has returned and arming_ holds
    // the handle.
    co_await engine::scene::NextFrame{};
    while (true) {
        if (attackResolver->Resolve().HasHits()) {
            Explode();
            co_return;
        }
        co_await engine::scene::NextFrame{};
    }
}

void Mine::Explode() {
    if (exploded_) return;
    exploded_ = true;
    // Explode may be running inside Arm, in which case this handle is its caller's; Arm does
    // nothing afterwards but return.
    if (arming_) StopRoutine(arming_);
    arming_ = {};
    flight_.Kill();
    // Raised last, so a subscriber that returns the mine to its pool finds its state already
    // settled.
    onExplode_.Invoke(*this);
}

void Mine::Disable() {
    flight_.Kill();
    // Mines are reused, and subscribers kept from one use would be called again in the next.
    onExplode_ = {};
    onArrive_ = {};
}

}  // namespace gb::damagers
