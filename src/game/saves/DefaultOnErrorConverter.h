#pragma once
#include <nlohmann/json.hpp>
#include <utility>

#include "engine/core/Error.h"
#include "engine/serial/Json.h"

namespace gb::saves {

// Reads and writes exactly T as the default conversion does, except that JSON which cannot be
// read as a T yields the fixed error value given at construction instead of failing.
template <class T>
class DefaultOnErrorConverter {
public:
    explicit DefaultOnErrorConverter(T errorValue) : errorValue_(std::move(errorValue)) {}

    T Read(const nlohmann::json& json) const {
        try {
            return engine::serial::FromJson<T>(json);
        } catch (const FormatError&) {
            return errorValue_;
        }
    }
    nlohmann::json Write(const T& value) const { return engine::serial::ToJson(value); }

private:
    T errorValue_;
};

}  // namespace gb::saves
