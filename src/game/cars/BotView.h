#pragma once
#include "game/cars/CharacterView.h"

namespace gb::cars {

// A computer-driven car. Bots are handicapped when created: they drive at
// (1 - decreaseSpeedCoef) of the template's top speed, and every hit their weapon makes
// has decreaseDamageCoef of its damage removed.
class BotView : public CharacterView {
public:
    float decreaseSpeedCoef = 0.15f;
    float decreaseDamageCoef = 0.8f;

    template <class V>
    static void Reflect(V& v) {
        CharacterView::Reflect(v);
        v("decreaseSpeedCoef", &BotView::decreaseSpeedCoef);
        v("decreaseDamageCoef", &BotView::decreaseDamageCoef);
    }

    void Awake() override;
};

}  // namespace gb::cars
