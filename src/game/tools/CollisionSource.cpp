/*
 * Forwards each contact callback to the event of the same kind, passing the contact on unchanged
 * and storing nothing.
 */
#include "game/tools/CollisionSource.h"

namespace gb::tools {

void CollisionSource::OnCollisionEnter(const engine::physics::Collision& collision) {
    onEnter_.Invoke(collision);
}
void CollisionSource::OnCollisionStay(const engine::physics::Collision& collision) {
    onStay_.Invoke(collision);
}
void CollisionSource::OnCollisionExit(const engine::physics::Collision& collision) {
    onExit_.Invoke(collision);
}

}  // namespace gb::tools
