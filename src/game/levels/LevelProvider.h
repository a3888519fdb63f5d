#pragma once
#include <optional>

#include "game/levels/ILevelBuilder.h"
#include "game/levels/ILevelProvider.h"
#include "game/levels/LevelSave.h"
#include "game/saves/SaveableComponent.h"

namespace gb::levels {

// The player's progress, saved as the "LevelSave" block. Every change builds the level first, so
// a level that cannot be built changes nothing.
class LevelProvider : public saves::SaveableComponent<LevelSave>, public ILevelProvider {
public:
    using Interfaces = engine::di::Interfaces<ILevelProvider, engine::di::IInitializable>;

    void Inject(engine::di::Injector& in);

    std::int32_t CurrentLevelNumber() const override { return currentLevelNumber_; }
    // InvalidOperationError while no level is built (before the save is applied, or when the saved
    // level could not be built).
    const Level& CurrentLevel() const override;
    void MoveToNext() override { MoveTo(currentLevelNumber_ + 1); }
    void MoveTo(std::int32_t levelNumber) override;
    Level GetLevelByNumber(std::int32_t levelNumber) override { return levelBuilder_->BuildLevel(levelNumber); }

    LevelSave Serialize() const override;
    // Takes the saved number even when its level cannot be built (logged as an error).
    void Deserialize(const LevelSave& save, engine::serial::UtcDateTime lastSaveTime) override;

private:
    ILevelBuilder* levelBuilder_ = nullptr;
    std::int32_t currentLevelNumber_ = 0;
    std::optional<Level> currentLevel_;
};

}  // namespace gb::levels
