/*
 * Flattens the error lists of failed checks into one result, in check order, and reports success
 * when no errors were collected.
 */
#include "game/core/ModuleInstaller.h"

namespace gb::core {

ModuleVerificationResult ModuleInstaller::Verify() {
    std::vector<std::string> all;
    for (auto& result : FindModuleErrors()) {
        if (result.Verified || !result.Errors) continue;
        all.insert(all.end(), result.Errors->begin(), result.Errors->end());
    }
    return all.empty() ? ModuleVerificationResult::NoErrors() : ModuleVerificationResult::HasErrors(std::move(all));
}

}  // namespace gb::core
