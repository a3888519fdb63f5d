#pragma once

namespace gb::saves {

class ISaveScheduler {
public:
    virtual ~ISaveScheduler() = default;
    // Asks for a save at the end of the current frame; any number of requests give one save.
    virtual void ScheduleSave() = 0;
};

}  // namespace gb::saves
