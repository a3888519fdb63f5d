/*
 * Keeps one path string in step with nested scopes so a failure can name the value being read;
 * scopes must close in reverse order, since each cuts the path back to the length it found.
 */
#include "engine/serial/ReadContext.h"

#include <charconv>

namespace gb::engine::serial {

ReadContext::Scope::Scope(ReadContext& context, std::string_view member)
    : context_(context), previousLength_(context.path_.size()) {
    // No dot at the root: "levels", then "levels.areaId".
    if (!context_.path_.empty()) context_.path_ += '.';
    context_.path_ += member;
}

ReadContext::Scope::Scope(ReadContext& context, std::size_t index)
    : context_(context), previousLength_(context.path_.size()) {
    char digits[24];
    auto end = std::to_chars(digits, digits + sizeof digits, index).ptr;
    context_.path_ += '[';
    context_.path_.append(digits, end);
    context_.path_ += ']';
}

ReadContext::Scope::~Scope() { context_.path_.resize(previousLength_); }

void ReadContext::Fail(std::string_view problem) const {
    std::string where = path_.empty() ? std::string("(root)") : path_;
    throw FormatError("Cannot read '" + where + "': " + std::string(problem));
}

}  // namespace gb::engine::serial
