/*
 * Reads a save from one store through the packer, converter and parser, in that order, and turns a
 * model into JSON text. GetSaveModelAsync tries the current copy, then the backup, and reports
 * failure as a result value. Inject must run first, since the three collaborators start out null.
 */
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
    std::optional<std::string> bytes;
    try {
        bytes = co_await reader.Read(key);
        // Nothing stored is not an error, so the backup is left alone; only a failed read or parse
        // leads to it.
        if (!bytes) co_return SaveParsingResult::Empty();
        co_return SaveParsingResult{Parse(*bytes), false};
    } catch (const std::exception& error) {
        LogReadError(reader, error);
    }
    // The store's previous copy, when it keeps one, is the player's last readable progress.
    try {
        std::optional<std::string> backup = co_await reader.ReadBackup(key);
        // A save taken from the backup is returned without the error flag, so only the log tells
        // that the current copy failed.
        if (backup) co_return SaveParsingResult{Parse(*backup), false};
    } catch (const std::exception& error) {
        LogReadError(reader, error);
    }
    // Reached when the backup is missing as well as when it is unreadable.
    co_return SaveParsingResult::Corrupted();
}

std::shared_ptr<const SaveModel> SavePipeline::Parse(const std::string& bytes) const {
    std::optional<SaveDocument> document = packer_->Unpack(bytes);
    // SavePacker gives an empty optional only for absent bytes, and here bytes are present, so the
    // document can be dereferenced.
    document = converter_->ConvertToLatest(std::move(*document));
    return parser_->FromJson(document);
}

void SavePipeline::LogReadError(ISaveIoReader& reader, const std::exception& error) {
    Log::Error(Format("Error while processing save by {0}: {1}", TypeNameOf(typeid(reader)), Log::Describe(error)));
}

std::string SavePipeline::ToJson(const SaveModel& model) const {
    return parser_->ToJson(model).ToJsonText();
}

}  // namespace gb::saves
