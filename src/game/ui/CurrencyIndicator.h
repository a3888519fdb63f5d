#pragma once
#include <string>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"

namespace gb::engine::di {
class SignalBus;
}
namespace gb::flow {
class GameStartedAwaiter;
}
namespace gb::wallet {
class ICurrencyType;
class IWallet;
struct TransactionCompleted;
}  // namespace gb::wallet

namespace gb::ui {

// The balance of one currency, counting up or down to each new balance. Shows nothing until the
// game has started (the currencies exist from then on).
class CurrencyIndicator : public engine::scene::Behaviour {
public:
    std::string currencyName;
    engine::scene::Ref<engine::ui::Text> counter;

    void Inject(engine::di::Injector& in) override;
    void Start() override;
    void OnDestroy() override;

    template <class V>
    static void Reflect(V& v) {
        v("currencyName", &CurrencyIndicator::currencyName);
        v("counter", &CurrencyIndicator::counter);
    }

private:
    void Begin();
    void OnTransaction(const wallet::TransactionCompleted& transaction);
    void Show(double amount);

    engine::di::SignalBus* signalBus_ = nullptr;
    flow::GameStartedAwaiter* gameStarted_ = nullptr;
    wallet::IWallet* wallet_ = nullptr;
    const wallet::ICurrencyType* currency_ = nullptr;
    double value_ = 0;
    bool subscribed_ = false;
    engine::tween::Tween tween_;
};

}  // namespace gb::ui
