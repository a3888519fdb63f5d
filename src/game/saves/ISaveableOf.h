#pragma once
#include "engine/serial/UtcDateTime.h"
#include "game/saves/ISaveable.h"

namespace gb::saves {

// A saveable whose state is one save block of class T.
template <class T>
class ISaveableOf : public ISaveable {
public:
    // A snapshot: later changes of the game never alter the block handed out, since it is packed
    // on a worker thread after this returns.
    virtual T Serialize() const = 0;
    // Takes the state from a stored block; throws when the block cannot be applied, and then keeps
    // the state it had.
    virtual void Deserialize(const T& save, engine::serial::UtcDateTime lastSaveTime) = 0;
};

}  // namespace gb::saves
