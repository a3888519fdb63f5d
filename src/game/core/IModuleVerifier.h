/*
 * Lets a module report its set-up errors as a returned result.
 */
#pragma once
#include "game/core/ModuleVerificationResult.h"

namespace gb::core {

class IModuleVerifier {
public:
    virtual ~IModuleVerifier() = default;
    virtual ModuleVerificationResult Verify() = 0;
};

}  // namespace gb::core
