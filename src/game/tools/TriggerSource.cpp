/*
 * Forwards the enter, stay and exit callbacks to one event each, passing the other collider on by
 * reference.
 */
#include "game/tools/TriggerSource.h"

namespace gb::tools {

void TriggerSource::OnTriggerEnter(engine::physics::Collider& other) {
    onEnter_.Invoke(other);
}
void TriggerSource::OnTriggerStay(engine::physics::Collider& other) {
    onStay_.Invoke(other);
}
void TriggerSource::OnTriggerExit(engine::physics::Collider& other) {
    onExit_.Invoke(other);
}

}  // namespace gb::tools
