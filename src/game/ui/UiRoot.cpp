/*
 * Gives windows and pop-ups their parent transforms and builds the background put behind them,
 * reporting a bad template in the log rather than by an exception.
 */
#include "game/ui/UiRoot.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Resources.h"
#include "engine/scene/World.h"
#include "game/ui/UiBackground.h"

namespace gb::ui {

engine::scene::Transform& UiRoot::WindowsParent() const {
    auto* parent = windowsParent.get();
    return parent ? parent->transform() : gameObject().transform();
}

engine::scene::Transform& UiRoot::PopUpsParent() const {
    auto* parent = popUpsParent.get();
    // With neither parent set, windows and pop-ups share the root's object and so one sibling
    // order.
    return parent ? parent->transform() : gameObject().transform();
}

UiBackground* UiRoot::SpawnBackground(engine::scene::Transform& parent) const {
    auto source = engine::scene::Resources::LoadTemplate(back);
    if (!source) {
        engine::core::Log::Error("UiRoot " + gameObject().name() + " has no background template " + back);
        return nullptr;
    }
    engine::scene::InstantiateOptions options;
    options.parent = &parent;
    engine::scene::GameObject* spawned = nullptr;
    try {
        // An exception here would otherwise stop the window being opened; given null, the builder
        // goes on without a background.
        spawned = &engine::scene::Instantiate(*source, options);
    } catch (const std::exception& e) {
        engine::core::Log::Error("The background template " + back + " is invalid: " + e.what());
        return nullptr;
    }
    auto& object = *spawned;
    if (auto* background = object.GetComponent<UiBackground>()) return background;
    engine::core::Log::Error("The background template " + back + " has no UiBackground");
    // The object is already spawned under `parent`, so it must go before null is returned.
    gameObject().world().Destroy(object);
    return nullptr;
}

}  // namespace gb::ui
