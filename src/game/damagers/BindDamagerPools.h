#pragma once

namespace gb::engine::di {
class Container;
}

namespace gb::damagers {

// Binds the pool settings (from Settings/<type name>) and, as single instances created
// when the container starts, the particle pool, the bullet pool and the mine pool: every
// pool is full before the first battle. The minion pool is bound by the minion weapon's
// module.
void BindDamagerPools(engine::di::Container& container);

}  // namespace gb::damagers
