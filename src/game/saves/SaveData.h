#pragma once
#include <memory>

#include "game/saves/SaveModel.h"
#include "game/saves/SaveParsingResult.h"

namespace gb::saves {

// A save as the pipeline passes it on: the model read or created, and where it came from.
class SaveData {
public:
    SaveData() = default;
    SaveData(std::shared_ptr<const SaveModel> result, bool hasErrors)
        : result_(std::move(result)), hasErrors_(hasErrors) {}
    explicit SaveData(const SaveParsingResult& parsed) : SaveData(parsed.SaveModel, parsed.HasErrors) {}
    virtual ~SaveData() = default;

    const std::shared_ptr<const SaveModel>& Result() const { return result_; }
    bool HasErrors() const { return hasErrors_; }
    virtual bool IsLocalSave() const { return false; }
    virtual bool IsInitial() const { return false; }
    // No model, or a model without blocks (a dropped old save reads that way).
    bool IsEmpty() const { return !result_ || result_->Components.empty(); }

private:
    std::shared_ptr<const SaveModel> result_;
    bool hasErrors_ = false;
};

}  // namespace gb::saves
