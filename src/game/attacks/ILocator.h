#pragma once
#include "game/attacks/LocationVisitor.h"

namespace gb::attacks {

// Finds the receivers of an attack in some shape.
class ILocator {
public:
    virtual ~ILocator() = default;
    // Hands every receiver found now to `visit`, in order, while it walks the shape's
    // contents: a receiver pushed by an earlier result is seen where it has moved to.
    virtual void Locate(LocationVisitor visit) = 0;
};

}  // namespace gb::attacks
