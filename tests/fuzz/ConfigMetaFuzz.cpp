// Meta blocks come from the remote configuration: splitting any text either succeeds or raises
// FormatError, and a text without the marker stays whole.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "engine/core/Error.h"
#include "game/configs/MetaExtractor.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    gb::configs::MetaExtractor extractor;
    try {
        gb::configs::Config config = extractor.SplitConfig(text);
        if (text.find(gb::configs::MetaExtractor::MetaProperty) == std::string_view::npos && config.value != text)
            std::abort();
        if (config.value.size() >= text.size() &&
            text.find(gb::configs::MetaExtractor::MetaProperty) != std::string_view::npos)
            std::abort();
    } catch (const gb::FormatError&) {
    }
    return 0;
}
