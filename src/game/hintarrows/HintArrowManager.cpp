/*
 * Creates one arrow per bot from a shared template, as children of this object, and gives each
 * arrow's view the bot and the player to work with. After Start the views steer themselves; what
 * stays here is the death watch, which destroys an arrow when its bot dies. Start uses both
 * injected pointers unchecked, so Inject must have run.
 */
#include "game/hintarrows/HintArrowManager.h"

#include "engine/core/Log.h"
#include "engine/di/Container.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Resources.h"
#include "engine/scene/World.h"
#include "game/cars/BotView.h"
#include "game/cars/PlayerView.h"
#include "game/hintarrows/HintArrowView.h"
#include "game/spawning/ICharacterViewsProvider.h"

namespace gb::hintarrows {

void HintArrowManager::Inject(engine::di::Injector& in) {
    in(characterViews_)(container_);
}

void HintArrowManager::Start() {
    auto source = engine::scene::Resources::LoadTemplate(arrowPrefab);
    if (!source) {
        engine::core::Log::Error("The hint arrow template " + arrowPrefab +
                                 " is missing; bots off screen get no arrow");
        return;
    }
    cars::PlayerView* player = characterViews_->Player();
    for (cars::BotView* bot : characterViews_->Bots()) {
        engine::scene::InstantiateOptions options;
        options.parent = &transform();
        auto& arrow = container_->InstantiatePrefab(*source, options);
        auto* view = arrow.GetComponent<HintArrowView>();
        if (!view) {
            engine::core::Log::Error("The hint arrow template " + arrowPrefab + " has no HintArrowView on its root");
            arrow.world().Destroy(arrow);
            // Ends the whole loop, not just this bot's turn: the other arrows come from the same
            // template and would lack the view too.
            return;
        }
        view->bot.Reset(bot);
        view->player.Reset(player);
        // Captures a Ref, not a raw pointer: if the arrow is gone before its bot dies, the Ref
        // tests false and the callback does nothing.
        deaths_.Watch(bot->Entity(), [shown = engine::scene::Ref<engine::scene::GameObject>(&arrow)] {
            if (shown) shown->world().Destroy(*shown);
        });
    }
}

void HintArrowManager::OnDestroy() {
    deaths_.Clear();
}

}  // namespace gb::hintarrows
