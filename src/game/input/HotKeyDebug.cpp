/*
 * Injects each debug action before storing it, so an action in the list has already been offered
 * its services.
 */
#include "game/input/HotKeyDebug.h"

#include "engine/core/Error.h"
#include "engine/di/Container.h"

namespace gb::input {

void HotKeyDebug::Inject(engine::di::Injector& in) { in(container_); }

void HotKeyDebug::RegisterAction(std::shared_ptr<DebugAction> action) {
    if (!action) throw ArgumentError("A hot key needs an action");
    DebugAction& target = *action;
    // Typeid on a reference to a polymorphic object yields the derived type, so the name passed is
    // the concrete action's, not DebugAction.
    container_->Inject(target, nullptr, TypeNameOf(typeid(target)));
    actions_.push_back(std::move(action));
}

}  // namespace gb::input
