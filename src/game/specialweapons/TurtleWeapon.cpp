#include "game/specialweapons/TurtleWeapon.h"

#include <memory>

#include "game/damagers/Mine.h"

namespace gb::specialweapons {

void TurtleWeapon::FireMines() {
    const glm::vec3 landing = transform().position() - transform().forward() * distance;
    damagers::Mine& mine = SpawnMine();
    mine.Fly(landing);
    // Only this throw's landing ends the attack: the pooled mine will be thrown again.
    auto token = std::make_shared<tools::Event<>::Token>(0);
    engine::scene::Ref<TurtleWeapon> self(this);
    engine::scene::Ref<damagers::Mine> thrown(&mine);
    *token = mine.OnArrive().Subscribe([self, thrown, token] {
        if (auto* landed = thrown.get()) landed->OnArrive().Unsubscribe(*token);
        if (auto* weapon = self.get()) weapon->EndAttack();
    });
}

}  // namespace gb::specialweapons
