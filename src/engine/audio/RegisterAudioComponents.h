#pragma once

namespace gb::engine::audio {

// Lets scenes and templates name the audio components: AudioSource.
void RegisterAudioComponents();

}  // namespace gb::engine::audio
