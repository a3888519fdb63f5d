#pragma once
#include "game/carstates/CharacterRule.h"
#include "game/carstates/Countdown.h"
#include "game/combat/Hit.h"
#include "game/tools/Event.h"

namespace gb::combat {
class Pushable;
}

namespace gb::carstates {

// Valid once `time` seconds have passed since the latest push the car received; not before
// its first push has aged.
class WaitPushEndRule : public CharacterRule {
public:
    float time = 1;  // seconds

    template <class V>
    static void Reflect(V& v) {
        v("time", &WaitPushEndRule::time);
    }

    bool IsValid() const override { return countdown_.IsOver(); }

    void FindReferences() override;
    void OnDestroy() override;

private:
    engine::scene::Ref<combat::Pushable> pushable_;
    tools::Event<const combat::Hit&>::Token subscription_ = 0;
    Countdown countdown_;
};

}  // namespace gb::carstates
