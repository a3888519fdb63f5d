/*
 * Tells a save context whether to disable or enable saving.
 */
#pragma once
#include "engine/core/EnumNames.h"

namespace gb::saves {

enum class SaveBehaviour { SaveDisabled = 0, SaveEnabled = 1 };
GB_ENUM_NAMES(SaveBehaviour, SaveDisabled, SaveEnabled)

}  // namespace gb::saves
