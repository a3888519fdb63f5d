/*
 * Queues entities first and turns them into bars in LateUpdate. Start queues those already present
 * and subscribes for new ones, and both paths go through Add. MakeBar then builds the bar under
 * this transform and points it at its entity.
 */
#include "game/ui/HealthBarsView.h"

#include "engine/core/Log.h"
#include "engine/di/Container.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Resources.h"
#include "game/combat/Entity.h"
#include "game/combat/EntityProvider.h"
#include "game/ui/SizeDeltaProgressBar.h"
#include "game/ui/WorldAnchoredElement.h"

namespace gb::ui {

void HealthBarsView::Inject(engine::di::Injector& in) {
    in(entityProvider_);
}

void HealthBarsView::Start() {
    for (combat::Entity* entity : entityProvider_->Entities()) Add(*entity);
    newEntityToken_ = entityProvider_->OnNewEntity().Subscribe([this](combat::Entity& entity) { Add(entity); });
}

void HealthBarsView::OnDestroy() {
    if (newEntityToken_) entityProvider_->OnNewEntity().Unsubscribe(newEntityToken_);
}

void HealthBarsView::Add(combat::Entity& entity) {
    pending_.emplace_back(&entity);
}

void HealthBarsView::LateUpdate() {
    if (pending_.empty()) return;
    // An entity destroyed while it waited reads as null here and gets no bar.
    for (auto& entity : pending_)
        if (entity) MakeBar(*entity);
    pending_.clear();
}

void HealthBarsView::MakeBar(combat::Entity& entity) {
    // A car owns its entity; a minion's belongs to its car.
    if (entity.owner() != &entity || templateMissing_) return;
    auto source = engine::scene::Resources::LoadTemplate(barTemplate);
    if (!source) {
        // Later entities return at the top of the method, so the error is logged once and the load
        // is not tried again.
        templateMissing_ = true;
        engine::core::Log::Error("The health bar template " + barTemplate + " is missing; cars show no health");
        return;
    }
    engine::scene::InstantiateOptions options;
    options.parent = &transform();
    auto& bar = engine::scene::Instantiate(*source, options);
    if (auto* anchor = bar.GetComponent<WorldAnchoredElement>()) {
        anchor->target.Reset(&entity.gameObject());
        // Runs the anchor's update by hand now that it has a target, instead of waiting for its
        // next turn.
        anchor->LateUpdate();
    }
    if (auto* health = bar.GetComponent<SizeDeltaProgressBar>()) health->SetEntity(&entity);
}

}  // namespace gb::ui
