#pragma once
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Text.h"

namespace gb::wallet {
class IWallet;
}

namespace gb::ui {

// The price of the thing on the same object (its IHasPrice), green when the wallet can pay it
// and red when it cannot.
class PriceIndicator : public engine::scene::Behaviour {
public:
    engine::scene::Ref<engine::ui::Text> text;

    void Inject(engine::di::Injector& in) override;
    void Update() override;

    template <class V>
    static void Reflect(V& v) {
        v("text", &PriceIndicator::text);
    }

private:
    wallet::IWallet* wallet_ = nullptr;
};

}  // namespace gb::ui
