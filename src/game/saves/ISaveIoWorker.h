#pragma once
#include "game/saves/ISaveIoReader.h"
#include "game/saves/ISaveIoWriter.h"

namespace gb::saves {

// A save store: read and written.
class ISaveIoWorker : public ISaveIoReader, public ISaveIoWriter {
public:
    // What was read last could not be applied completely: it is kept as the previous copy for the
    // rest of the run, so later writes cannot push it out. Nothing for a store without copies.
    virtual void KeepLastReadAsBackup() {}
};

}  // namespace gb::saves
