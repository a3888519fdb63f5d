#pragma once
#include <exception>
#include <memory>
#include <string>
#include <string_view>

#include "engine/async/Task.h"
#include "engine/di/Injector.h"
#include "game/saves/ISaveConverter.h"
#include "game/saves/ISaveIoReader.h"
#include "game/saves/ISavePacker.h"
#include "game/saves/ISaveParser.h"
#include "game/saves/SaveParsingResult.h"

namespace gb::saves {

// Reading one store: bytes, unpacked, converted to the current format, parsed into the model.
// When the stored save cannot be read, the store's previous copy is read instead.
class SavePipeline {
public:
    void Inject(engine::di::Injector& in);

    // Never throws: a store whose content cannot be read is logged and reported as corrupted.
    engine::async::Task<SaveParsingResult> GetSaveModelAsync(ISaveIoReader& reader, std::string key = {});
    // The model's document as JSON text.
    std::string ToJson(const SaveModel& model) const;

private:
    std::shared_ptr<const SaveModel> Parse(const std::string& bytes) const;
    static void LogReadError(ISaveIoReader& reader, const std::exception& error);

    ISavePacker* packer_ = nullptr;
    ISaveConverter* converter_ = nullptr;
    ISaveParser* parser_ = nullptr;
};

}  // namespace gb::saves
