#pragma once
#include "game/saves/ISaveIoReader.h"
#include "game/saves/ISaveIoWriter.h"

namespace gb::saves {

// A save store: read and written.
class ISaveIoWorker : public ISaveIoReader, public ISaveIoWriter {};

}  // namespace gb::saves
