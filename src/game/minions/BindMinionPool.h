#pragma once

namespace gb::engine::di {
class Container;
}

namespace gb::minions {

// Binds the swarm's steering settings (Settings/BoidsSettings) and the minion pool, a single
// instance filled when the container starts. The minion pool settings are bound with the
// other damager pools.
void BindMinionPool(engine::di::Container& container);

}  // namespace gb::minions
