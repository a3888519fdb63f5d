/*
 * Looks up the format version each time a header is built from a timestamp; without the settings
 * asset it is the default, 8.
 */
#include "game/saves/SerializationHeader.h"

#include "game/saves/Serialization.h"

namespace gb::saves {

SerializationHeader::SerializationHeader(engine::serial::UtcDateTime saveTimestamp)
    : SaveTimestamp(saveTimestamp), Version(Serialization::CurrentVersion()) {}

}  // namespace gb::saves
