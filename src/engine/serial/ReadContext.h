#pragma once
#include <any>
#include <cstddef>
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "engine/core/Error.h"

namespace gb::engine::serial {

// State of one JSON read: the path of the value being read (for error messages) and slots where other
// layers keep their own state for the length of the read, e.g. references that a loader resolves once
// every object exists.
class ReadContext {
public:
    // Enters a member or array element for the life of the scope: "levels" then 3 then "areaId" makes
    // the path "levels[3].areaId".
    class Scope {
    public:
        Scope(ReadContext& context, std::string_view member);
        Scope(ReadContext& context, std::size_t index);
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        ReadContext& context_;
        std::size_t previousLength_;
    };

    // The path of the value being read; empty at the root.
    std::string_view Path() const { return path_; }

    // Throws FormatError "Cannot read '<path>': <problem>", e.g. problem "expected a string".
    [[noreturn]] void Fail(std::string_view problem) const;

    // The value kept under `key`, default-constructed on first use. Throws InvalidOperationError when
    // the key already holds a value of another type.
    template <class T>
    T& Value(std::string_view key) {
        auto it = values_.find(key);
        if (it == values_.end()) it = values_.emplace(std::string(key), T{}).first;
        if (T* value = std::any_cast<T>(&it->second)) return *value;
        throw InvalidOperationError("ReadContext value '" + std::string(key) + "' holds another type");
    }

    // The value kept under `key`, or nullptr when there is none of that type.
    template <class T>
    T* Find(std::string_view key) {
        auto it = values_.find(key);
        return it == values_.end() ? nullptr : std::any_cast<T>(&it->second);
    }

    // Free for the caller of the read, e.g. the scene a loader reads objects into.
    void* user = nullptr;

private:
    std::string path_;
    std::map<std::string, std::any, std::less<>> values_;
};

}  // namespace gb::engine::serial
