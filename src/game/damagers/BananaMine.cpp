/*
 * Swaps two models by scale: after landing, the banana shrinks to nothing while the peel grows to
 * its template size. Awake() records both sizes, and Reinitialize() uses them to undo the swap
 * when the mine is used again.
 */
#include "game/damagers/BananaMine.h"

#include "engine/tween/Tweens.h"

namespace gb::damagers {

using engine::tween::Tweens;

void BananaMine::Awake() {
    Mine::Awake();
    if (auto* peel = peelModel.get()) {
        peel->SetActive(false);
        // Must be read before the scale is zeroed below, or the peel would have no size to grow
        // back to.
        peelScale_ = peel->transform().localScale();
        peel->transform().SetLocalScale(glm::vec3(0));
    }
    if (auto* banana = bananaModel.get()) bananaScale_ = banana->transform().localScale();
}

void BananaMine::Reinitialize(const DamagerReinitializingInfo& info) {
    Mine::Reinitialize(info);
    // Killed before the scales are reset, since a sequence still running would keep overwriting
    // them.
    transformation_.Kill();
    if (auto* banana = bananaModel.get()) {
        banana->SetActive(true);
        banana->transform().SetLocalScale(bananaScale_);
    }
    if (auto* peel = peelModel.get()) {
        peel->SetActive(false);
        peel->transform().SetLocalScale(glm::vec3(0));
    }
}

void BananaMine::OnMineArrive() {
    Mine::OnMineArrive();
    auto* banana = bananaModel.get();
    auto* peel = peelModel.get();
    // The swap needs both models; with one missing, the mine still lands but keeps its look.
    if (!banana || !peel) return;
    peel->SetActive(true);
    transformation_ =
        Tweens::Sequence(engine::tween::TweenManager::Of(gameObject()))
            .Append(
                Tweens::Scale(banana->transform(), glm::vec3(0), transformationDuration).SetEase(transformationEase))
            .Join(Tweens::Scale(peel->transform(), peelScale_, transformationDuration).SetEase(transformationEase));
}

void BananaMine::Explode() {
    Mine::Explode();
    transformation_.Kill();
}

}  // namespace gb::damagers
