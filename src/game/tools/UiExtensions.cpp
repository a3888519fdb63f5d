#include "game/tools/UiExtensions.h"

#include "engine/app/Engine.h"

namespace gb::tools {

float UiExtensions::GetDPI() {
    return engine::app::Engine::Current().info().dpi;
}

}  // namespace gb::tools
