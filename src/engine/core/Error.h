#pragma once
#include <stdexcept>
#include <string>

namespace gb {

// Every error the engine or the game raises derives from Error; messages are the
// system's own texts, so callers and tests can match them exactly.
class Error : public std::runtime_error {
public:
    explicit Error(const std::string& message) : std::runtime_error(message) {}
    // The unqualified class name, used where a log prints the error's kind.
    virtual const char* Kind() const noexcept { return "Error"; }
};

#define GB_DECLARE_ERROR(Name)                                          \
    class Name : public ::gb::Error {                                   \
    public:                                                             \
        using ::gb::Error::Error;                                       \
        const char* Kind() const noexcept override { return #Name; }    \
    }

GB_DECLARE_ERROR(InvalidOperationError);
GB_DECLARE_ERROR(ArgumentError);
GB_DECLARE_ERROR(KeyNotFoundError);
GB_DECLARE_ERROR(NullReferenceError);
GB_DECLARE_ERROR(NotSupportedError);
GB_DECLARE_ERROR(FormatError);
GB_DECLARE_ERROR(IoError);
GB_DECLARE_ERROR(TaskCanceledError);

}  // namespace gb
