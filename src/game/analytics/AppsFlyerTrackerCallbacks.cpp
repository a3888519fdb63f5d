/*
 * Keeps the callback object alive across scene loads, because the SDK is handed a plain pointer to
 * its component.
 */
#include "game/analytics/AppsFlyerTrackerCallbacks.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

namespace gb::analytics {

void AppsFlyerTrackerCallbacks::Awake() {
    gameObject().world().DontDestroyOnLoad(gameObject());
    engine::core::Log::Info("AppsFlyerTrackerCallbacks on Start");
}

}  // namespace gb::analytics
