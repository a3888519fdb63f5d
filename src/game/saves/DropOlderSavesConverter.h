#pragma once
#include "game/saves/IncrementalSaveConverter.h"

namespace gb::saves {

// Saves older than the oldest supported format are not migrated: their whole content is removed,
// so they read as a save without blocks and the player starts as on a fresh install.
class DropOlderSavesConverter : public IncrementalSaveConverter {
public:
    explicit DropOlderSavesConverter(std::int32_t minVersionNotToDrop) : minVersionNotToDrop_(minVersionNotToDrop) {}

    std::int32_t GoalVersion() const override { return minVersionNotToDrop_; }
    bool CanConvertFromVersion(std::int32_t version) const override { return version < minVersionNotToDrop_; }

protected:
    void ConvertInternal(SaveDocument& document) const override { document.members.clear(); }

private:
    std::int32_t minVersionNotToDrop_;
};

}  // namespace gb::saves
