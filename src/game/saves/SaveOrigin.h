#pragma once
#include "engine/core/EnumNames.h"

namespace gb::saves {

// The two save stores, as container ids.
enum class SaveOrigin { Local = 0, Remote = 1 };
GB_ENUM_NAMES(SaveOrigin, Local, Remote)

}  // namespace gb::saves
