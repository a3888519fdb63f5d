/*
 * Shows a wallet balance and animates it on each transaction in its currency. Start defers Begin
 * until the game has started; Begin finds the currency, subscribes and shows the first balance.
 * From then on OnTransaction moves value_ to the new balance at once while a tween catches the
 * label up.
 */
#include "game/ui/CurrencyIndicator.h"

#include <exception>

#include "engine/core/Log.h"
#include "engine/di/Container.h"
#include "engine/di/SignalBus.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"
#include "game/flow/GameStartedAwaiter.h"
#include "game/wallet/IWallet.h"
#include "game/wallet/MoneyExt.h"
#include "game/wallet/MoneyFactory.h"
#include "game/wallet/TransactionCompleted.h"

namespace gb::ui {

void CurrencyIndicator::Inject(engine::di::Injector& in) {
    in(signalBus_)(gameStarted_)(wallet_);
}

void CurrencyIndicator::Start() {
    engine::scene::Ref<CurrencyIndicator> self(this);
    gameStarted_->ExecuteAfterGameStarted([self] {
        if (self) self->Begin();
    });
}

void CurrencyIndicator::Begin() {
    try {
        currency_ = &wallet::MoneyExt::Factory().TypeOf(currencyName);
    } catch (const std::exception& e) {
        // An unknown currency name ends here with no subscription, and subscribed_ stays false so
        // that OnDestroy does not try to remove one.
        engine::core::Log::Error("The balance view " + gameObject().name() + " shows no currency: " + e.what());
        return;
    }
    signalBus_->Subscribe<wallet::TransactionCompleted>(this, &CurrencyIndicator::OnTransaction);
    subscribed_ = true;
    value_ = static_cast<double>(wallet_->GetAmountOf(*currency_));
    Show(value_);
}

void CurrencyIndicator::OnTransaction(const wallet::TransactionCompleted& transaction) {
    // Compares addresses, so the transaction must carry the same currency object that the factory
    // returned.
    if (transaction.Type != currency_) return;
    // Counting starts from the last balance, not from the figure on display. If 100 is on its way
    // to 150 when 170 arrives, the new count runs from 150 to 170.
    const double from = value_, to = static_cast<double>(transaction.Value);
    value_ = to;
    if (tween_.IsActive()) tween_.Kill();
    engine::scene::Ref<CurrencyIndicator> self(this);
    tween_ = engine::tween::Tweens::Float(engine::tween::TweenManager::Of(gameObject()), static_cast<float>(from),
                                          static_cast<float>(to), 0.2f,
                                          [self](float shown) {
                                              if (self) self->Show(shown);
                                          })
                 .SetEase(engine::tween::Ease::OutCubic)
                 .SetTarget(this)
                 .OnComplete([self, to] {
                     // The tween works in float, which cannot hold every large whole number
                     // (16777217 becomes 16777216), so the last text is written from the double.
                     if (self) self->Show(to);
                 });
}

void CurrencyIndicator::Show(double amount) {
    if (counter) counter->SetText(wallet::Amount(amount).ToString());
}

void CurrencyIndicator::OnDestroy() {
    // Finds the tween through the target set in OnTransaction.
    engine::tween::Tweens::Kill(this);
    if (subscribed_) signalBus_->Unsubscribe<wallet::TransactionCompleted>(this, &CurrencyIndicator::OnTransaction);
}

}  // namespace gb::ui
