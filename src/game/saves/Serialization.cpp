#include "game/saves/Serialization.h"

#include "engine/scene/Resources.h"

namespace gb::saves {

std::shared_ptr<SerializationVersion> Serialization::Settings() {
    // Loaded once per assets folder: the resource cache keeps the asset.
    return engine::scene::Resources::Load<SerializationVersion>(kSettingsPath);
}

std::int32_t Serialization::CurrentVersion() {
    auto settings = Settings();
    return settings ? settings->currentVersion : SerializationVersion{}.currentVersion;
}

std::int32_t Serialization::MinimumVersion() {
    auto settings = Settings();
    return settings ? settings->minimumVersion : SerializationVersion{}.minimumVersion;
}

}  // namespace gb::saves
