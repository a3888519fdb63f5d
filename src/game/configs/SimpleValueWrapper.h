#pragma once
#include <functional>
#include <string>

#include "game/configs/IConfigValueWrapper.h"

namespace gb::configs {

// A read-only value; built from a raw value and a preprocessor, it holds the preprocessed text,
// computed once.
class SimpleValueWrapper : public IConfigValueWrapper {
public:
    using Preprocessor = std::function<std::string(const std::string&)>;

    explicit SimpleValueWrapper(std::string value) : value_(std::move(value)) {}
    SimpleValueWrapper(const std::string& rawValue, const Preprocessor& preprocessor)
        : value_(preprocessor(rawValue)) {}

    const std::string& StringValue() const override { return value_; }

    // The preprocessor both services use: configuration texts cannot hold line breaks, so they
    // write "<NEWLINE>" where one belongs.
    static std::string ExpandNewlines(const std::string& rawValue);

protected:
    std::string value_;
};

}  // namespace gb::configs
