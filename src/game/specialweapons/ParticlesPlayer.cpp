/*
 * Plays particles for a set real time; a new call while they play drops the old countdown and
 * starts a full one.
 */
#include "game/specialweapons/ParticlesPlayer.h"

namespace gb::specialweapons {

void ParticlesPlayer::PlayParticles() {
    if (playing_) StopRoutine(playing_);
    playing_ = StartRoutine(PlayFor());
}

engine::scene::Routine ParticlesPlayer::PlayFor() {
    if (auto* system = particles.get()) system->Play();
    co_await engine::scene::RealSeconds{duration};
    // Cleared first so that Stop does not try to stop the routine it is being called from.
    playing_ = {};
    Stop();
}

void ParticlesPlayer::Stop() {
    if (playing_) StopRoutine(playing_);
    playing_ = {};
    if (auto* system = particles.get()) system->Stop();
}

}  // namespace gb::specialweapons
