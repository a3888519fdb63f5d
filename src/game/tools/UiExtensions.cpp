/*
 * Reads the density from the engine's info on each call, caching nothing.
 */
#include "game/tools/UiExtensions.h"

#include "engine/app/Engine.h"

namespace gb::tools {

float UiExtensions::GetDPI(const engine::app::Engine& engine) {
    return engine.info().dpi;
}

}  // namespace gb::tools
