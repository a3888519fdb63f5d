/*
 * Adds AudioSource to the scene component registry; another audio component needs its own line
 * here.
 */
#include "engine/audio/RegisterAudioComponents.h"

#include "engine/audio/AudioSource.h"
#include "engine/scene/ComponentRegistry.h"

namespace gb::engine::audio {

void RegisterAudioComponents() {
    scene::ComponentRegistry::Register<AudioSource>();
}

}  // namespace gb::engine::audio
