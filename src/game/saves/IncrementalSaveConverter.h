#pragma once
#include <cstdint>
#include <optional>

#include "game/saves/SaveDocument.h"

namespace gb::saves {

// One step of bringing an older save document up to date: documents of the versions it accepts
// become documents of its goal version.
class IncrementalSaveConverter {
public:
    virtual ~IncrementalSaveConverter() = default;
    virtual std::int32_t GoalVersion() const = 0;
    virtual bool CanConvertFromVersion(std::int32_t version) const = 0;

    // The document has a header whose version this converter accepts. A header without a version
    // counts as version 0; one whose version is not an integer is never converted.
    bool CanConvert(const SaveDocument& document) const;
    // Stamps the goal version into the header, then converts the content.
    void Convert(SaveDocument& document) const;

protected:
    virtual void ConvertInternal(SaveDocument& document) const = 0;

private:
    static std::optional<std::int32_t> VersionOf(const SaveDocument& document);
};

}  // namespace gb::saves
