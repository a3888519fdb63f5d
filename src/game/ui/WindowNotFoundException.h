#pragma once
#include "engine/core/Error.h"

namespace gb::ui {

// No window template exists for a window class.
GB_DECLARE_ERROR(WindowNotFoundException);

}  // namespace gb::ui
