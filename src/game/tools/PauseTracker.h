#pragma once
#include "engine/scene/Behaviour.h"
#include "game/tools/Event.h"

namespace gb::tools {

// Relays the application's pause, resume and quit notifications to game code, with a
// log line for each.
class PauseTracker : public engine::scene::Behaviour {
public:
    // Raised with true when the application is paused and false when it resumes.
    Event<bool>& ApplicationPause() { return applicationPause_; }
    Event<>& ApplicationQuitting() { return applicationQuitting_; }

    void Awake() override;

private:
    void OnApplicationPause(bool paused);
    void OnApplicationQuit();

    Event<bool> applicationPause_;
    Event<> applicationQuitting_;
};

}  // namespace gb::tools
