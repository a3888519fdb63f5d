#pragma once
#include <optional>
#include <string>

#include "engine/app/Engine.h"
#include "engine/di/Injector.h"
#include "engine/di/Interfaces.h"
#include "game/crafting/ILastCrystalProvider.h"
#include "game/tools/PlayerPrefsStoredValue.h"

namespace gb::crafting {

// Keeps the last crystal in the preferences under "last_crystal", outside the save file, so
// that it survives a lost save; a fresh install starts with the spider.
class LastCrystalProvider : public ILastCrystalProvider {
public:
    using Interfaces = engine::di::Interfaces<ILastCrystalProvider>;

    static constexpr const char* kKey = "last_crystal";
    static constexpr const char* kDefault = "Spider";

    void Inject(engine::di::Injector& in) { in(engine_); }

    const std::string& LastCrystal() const override;
    cars::CarType LastCrystalEnum() const override;
    void SetLastCrystal(const std::string& crystal) override;

private:
    // Read from the preferences on first use, when the engine is up.
    tools::PlayerPrefsStoredValue<std::string>& Stored() const;

    engine::app::Engine* engine_ = nullptr;
    mutable std::optional<tools::PlayerPrefsStoredValue<std::string>> lastCrystal_;
};

}  // namespace gb::crafting
