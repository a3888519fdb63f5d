/*
 * Builds the whole bar once, in Start, from the injected level and arena data. The arenas' start
 * levels and the item each level config gives go into LevelProgress::Compute. Its result decides
 * which squares are active, how they are marked and which show an animal, and its arena indices
 * pick the two outer pictures.
 */
#include "game/ui/LevelProgressBar.h"

#include "engine/di/Container.h"
#include "game/arena/LevelCustomizationSettings.h"
#include "game/levels/ILevelConfigProvider.h"
#include "game/levels/ILevelProvider.h"
#include "game/levels/ILevelWeaponProvider.h"
#include "game/ui/AnimalIcons.h"
#include "game/ui/Icons.h"
#include "game/ui/LevelProgress.h"

namespace gb::ui {
namespace {
// An unset reference is skipped, so a square may lack some of its marks.
void Activate(const engine::scene::Ref<engine::scene::GameObject>& object, bool active) {
    if (object) object->SetActive(active);
}
// A missing icon set and an unknown name both end in the null icon, which is empty when the
// default set is absent.
std::string IconOf(const std::string& name) {
    const AnimalIcons* icons = Icons::Get<AnimalIcons>();
    const std::string* icon = icons ? icons->IconByName(name) : nullptr;
    return icon ? *icon : Icons::NullImage();
}
}  // namespace

void LevelProgressBar::Inject(engine::di::Injector& in) {
    in(levelProvider_)(levelConfigProvider_)(levelWeaponProvider_)(arenaSettings_);
}

void LevelProgressBar::Start() {
    const auto& arenas = arenaSettings_->levelArenaSettings;
    std::vector<std::int32_t> starts;
    for (const auto& arena : arenas) starts.push_back(arena.levelNumber);
    const auto& configs = levelConfigProvider_->GetAllConfigs();
    std::vector<std::string> items;
    // One entry per config, in order and even when empty, so that level m can be read at items[m -
    // 1].
    for (const auto& config : configs) items.push_back(levelWeaponProvider_->GetReceivedItemId(config));
    auto progress = LevelProgress::Compute(levelProvider_->CurrentLevelNumber(), starts,
                                           static_cast<int>(squareLevels.size()), [&items](std::int32_t level) {
                                               // Compute passes level numbers that are not wrapped,
                                               // so they can run past the configs: with 10 configs,
                                               // level 11 grants nothing.
                                               return level >= 1 && level <= static_cast<std::int32_t>(items.size()) &&
                                                      !items[level - 1].empty();
                                           });
    totalAmount_ = progress.totalAmount;

    for (std::size_t i = 0; i < squareLevels.size(); ++i) {
        SquareLevel* square = squareLevels[i].get();
        if (!square) continue;
        const bool used = static_cast<std::int32_t>(i) < progress.totalAmount;
        square->gameObject().SetActive(used);
        // Both start hidden. Only the animal can be switched on again below.
        Activate(square->gift, false);
        Activate(square->animal, false);
        // The squares and animals lists have entries only for the squares in use, so an unused
        // square must not reach the lookups below.
        if (!used) continue;
        const auto state = progress.squares[i];
        Activate(square->current, state == LevelProgress::SquareState::Current);
        Activate(square->prev, state == LevelProgress::SquareState::Prev);
        Activate(square->next, state == LevelProgress::SquareState::Next);
        // Zero means no crystal. Any other level has passed the range check in the lambda above,
        // so level - 1 is a valid index.
        if (const std::int32_t level = progress.animals[i]) {
            Activate(square->animal, true);
            if (square->animalImage) square->animalImage->Show(IconOf(items[level - 1]));
        }
    }
    // Without arenas both indices stay -1, and the empty name leaves the picture blank.
    auto arenaIcon = [&](int index) { return index < 0 ? std::string() : arenas[index].sprite; };
    if (leftImage) leftImage->Show(arenaIcon(progress.leftArena));
    if (rightImage) rightImage->Show(arenaIcon(progress.rightArena));
}

}  // namespace gb::ui
