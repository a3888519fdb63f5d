#include "game/saves/SavePipeline.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/TypeName.h"
#include "engine/di/Container.h"

namespace gb::saves {

using engine::core::Log;

void SavePipeline::Inject(engine::di::Injector& in) {
    in(packer_)(converter_)(parser_);
}

engine::async::Task<SaveParsingResult> SavePipeline::GetSaveModelAsync(ISaveIoReader& reader, std::string key) {
    try {
        std::optional<std::string> bytes = co_await reader.Read(key);
        if (!bytes) co_return SaveParsingResult::Empty();
        std::optional<SaveDocument> document = packer_->Unpack(bytes);
        document = converter_->ConvertToLatest(std::move(*document));
        co_return SaveParsingResult{parser_->FromJson(document), false};
    } catch (const std::exception& error) {
        Log::Error(Format("Error while processing save by {0}: {1}", TypeNameOf(typeid(reader)), Log::Describe(error)));
    }
    co_return SaveParsingResult::Corrupted();
}

std::string SavePipeline::ToJson(const SaveModel& model) const {
    return parser_->ToJson(model).ToJsonText();
}

}  // namespace gb::saves
