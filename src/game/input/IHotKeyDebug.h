#pragma once
#include <memory>

#include "game/input/DebugAction.h"

namespace gb::input {

// Where debug tools register their hot keys.
class IHotKeyDebug {
public:
    virtual ~IHotKeyDebug() = default;
    // Injects the action and keeps it. Throws ArgumentError for a null action.
    virtual void RegisterAction(std::shared_ptr<DebugAction> action) = 0;
};

}  // namespace gb::input
