#pragma once
#include "engine/core/Error.h"

namespace gb::engine::crypto {

// A cryptographic operation failed: wrong key or IV size, a ciphertext that does not
// decrypt (bad length or padding), or the library itself reporting a failure.
GB_DECLARE_ERROR(CryptoError);

}  // namespace gb::engine::crypto
