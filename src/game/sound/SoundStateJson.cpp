/*
 * Reports the three player switches and the view's playback figures as one JSON object.
 */
#include "game/sound/SoundStateJson.h"

#include "engine/di/Container.h"
#include "game/sound/ISounds.h"
#include "game/sound/IVibrations.h"
#include "game/sound/SoundsView.h"

namespace gb::sound {

nlohmann::json SoundStateJson(engine::di::Container& app) {
    auto* sounds = app.TryResolve<ISounds>();
    auto* vibrations = app.TryResolve<IVibrations>();
    auto* view = app.TryResolve<SoundsView>();
    // If one service is absent the whole result is JSON null, so a caller never gets a partial
    // object.
    if (!sounds || !vibrations || !view) return nullptr;
    return {{"sound", sounds->SoundsEnabled()},
            {"music", sounds->MusicEnabled()},
            {"vibrations", vibrations->Enabled()},
            {"playing", view->Playing()},
            {"played", view->Played()}};
}

}  // namespace gb::sound
