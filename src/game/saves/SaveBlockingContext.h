#pragma once
#include "engine/core/EnumNames.h"

namespace gb::saves {

// Why saving is held back: start-up before the save was applied, a tutorial, a reload, the debug switch.
enum class SaveBlockingContext { Initial = 0, Tutorial = 1, Reloading = 2, Debug = 3 };
GB_ENUM_NAMES(SaveBlockingContext, Initial, Tutorial, Reloading, Debug)

}  // namespace gb::saves
