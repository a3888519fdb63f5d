/*
 * Refreshes a price label on each Update, so a change in the price or in what the wallet can pay
 * shows without any event.
 */
#include "game/ui/PriceIndicator.h"

#include "engine/di/Container.h"
#include "engine/scene/GameObject.h"
#include "game/wallet/IHasPrice.h"
#include "game/wallet/IWallet.h"

namespace gb::ui {

void PriceIndicator::Inject(engine::di::Injector& in) {
    in(wallet_);
}

void PriceIndicator::Update() {
    auto* label = text.get();
    auto* priced = gameObject().GetComponent<wallet::IHasPrice>();
    // Without a label or a priced component the update ends here, before the wallet is asked.
    if (!label || !priced) return;
    const wallet::Money price = priced->Price();
    label->color = wallet_->CanSpend(price) ? glm::vec4(0.2f, 0.8f, 0.3f, 1) : glm::vec4(0.9f, 0.2f, 0.2f, 1);
    label->SetText(price.Amount().ToString() + "$");
}

}  // namespace gb::ui
