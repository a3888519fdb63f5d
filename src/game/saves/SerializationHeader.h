#pragma once
#include <cstdint>

#include "engine/serial/UtcDateTime.h"

namespace gb::saves {

// The first member of the save document: when the save was made and in which format version.
struct SerializationHeader {
    engine::serial::UtcDateTime SaveTimestamp;
    std::int32_t Version = 0;

    SerializationHeader() = default;
    // A new header: the given time and the current format version.
    explicit SerializationHeader(engine::serial::UtcDateTime saveTimestamp);

    template <class V>
    static void Reflect(V& v) {
        v("saveDate", &SerializationHeader::SaveTimestamp);
        v("serializationVersion", &SerializationHeader::Version);
    }
};

}  // namespace gb::saves
