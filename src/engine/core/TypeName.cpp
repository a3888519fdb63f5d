#include "engine/core/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <vector>

namespace gb {

std::string UnqualifiedName(std::string_view qualified) {
    std::string out;
    out.reserve(qualified.size());
    std::size_t segmentStart = 0;     // where the current identifier began in `out`
    std::vector<std::size_t> groups;  // segment starts outside each open '<' or '('
    for (std::size_t i = 0; i < qualified.size(); ++i) {
        char c = qualified[i];
        if (c == ':' && i + 1 < qualified.size() && qualified[i + 1] == ':') {
            out.resize(segmentStart);  // drop the namespace or enclosing class just read
            ++i;
            continue;
        }
        out.push_back(c);
        if (c == '<' || c == '(') {
            groups.push_back(segmentStart);
            segmentStart = out.size();
        } else if ((c == '>' || c == ')') && !groups.empty()) {
            // "Outer<In>::Item" and "(anonymous namespace)::X" are scopes as a whole.
            segmentStart = groups.back();
            groups.pop_back();
        } else if (c == ',' || c == ' ' || c == '*' || c == '&') {
            segmentStart = out.size();
        }
    }
    return out;
}

std::string TypeNameOf(const std::type_info& type) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    return UnqualifiedName(status == 0 && demangled ? demangled.get() : type.name());
}

}  // namespace gb
