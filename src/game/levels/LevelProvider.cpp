#include "game/levels/LevelProvider.h"

#include <string>

#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "engine/di/Container.h"

namespace gb::levels {

void LevelProvider::Inject(engine::di::Injector& in) {
    SaveableComponent::Inject(in);
    in(levelBuilder_);
}

const Level& LevelProvider::CurrentLevel() const {
    if (!currentLevel_) throw InvalidOperationError("Level " + std::to_string(currentLevelNumber_) + " is not built");
    return *currentLevel_;
}

void LevelProvider::MoveTo(std::int32_t levelNumber) {
    Level level = levelBuilder_->BuildLevel(levelNumber);
    currentLevel_ = std::move(level);
    currentLevelNumber_ = levelNumber;
    ScheduleSave();
}

LevelSave LevelProvider::Serialize() const {
    LevelSave save;
    save.Level = currentLevelNumber_;
    return save;
}

void LevelProvider::Deserialize(const LevelSave& save, engine::serial::UtcDateTime) {
    // A level the configuration no longer builds is logged, not raised: raising would leave every
    // saveable loaded after this one without its data, and the next save would write that loss.
    // The number stays, so the progress is kept too.
    currentLevelNumber_ = save.Level;
    currentLevel_.reset();
    try {
        currentLevel_ = levelBuilder_->BuildLevel(save.Level);
    } catch (const std::exception& error) {
        engine::core::Log::Error("The saved level " + std::to_string(save.Level) +
                                 " cannot be built: " + engine::core::Log::Describe(error));
    }
}

}  // namespace gb::levels
