#pragma once
#include <optional>
#include <string>
#include <vector>

namespace gb::core {

// The outcome of checking a module's set-up; `Errors` is absent when verified.
struct ModuleVerificationResult {
    bool Verified = true;
    std::optional<std::vector<std::string>> Errors;

    static ModuleVerificationResult NoErrors() { return {true, std::nullopt}; }
    static ModuleVerificationResult HasErrors(std::vector<std::string> errors) { return {false, std::move(errors)}; }
    static ModuleVerificationResult HasError(std::string error) { return {false, std::vector<std::string>{std::move(error)}}; }
};

}  // namespace gb::core
