// The attempt counters across a save and a restart, and the item a won level grants, run as the
// first steps of the LevelCompleted command list.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LevelsTest.h"
#include "game/core/BindSignalCommandToBinder.h"
#include "game/core/LockableCommand.h"
#include "game/crafting/Currencies.h"
#include "game/levels/AddCurrentLevelItemsToBackpackCommand.h"
#include "game/wallet/MoneyExt.h"
#include "game/wallet/TransactionCompleted.h"

namespace gb::levels::test {
namespace {

using crafting::Bat;
using nlohmann::json;

// Fires flow signals at the app and reads the two counters and their save block. Both counters
// rise on LevelStarted; LevelCompleted puts CurrentAttempt back to 0 and leaves
// OverallStartedLevels alone.
class AttemptsTest : public LevelsTest {
protected:
    static IAttemptProvider& Attempts(gb::test::SavesApp& app) { return app.Get<IAttemptProvider>(); }
    // A lost level played again: its end, then the next start.
    static void FailAndStartAgain(gb::test::SavesApp& app) {
        // The first three signals must leave the counters as they are; only LevelStarted adds an
        // attempt.
        Fire<flow::LevelFailing>(app);
        Fire<flow::LevelFailed>(app);
        Fire<flow::SkippingHome>(app);
        Fire<flow::LevelStarted>(app);
    }
};

TEST_F(AttemptsTest, EveryStartIsAnAttemptUntilTheLevelIsWonAndTheCountsSurviveARestart) {
    {
        // The first app lives only in this block and is gone at its closing brace, so the next one
        // can know the counts only from the save.
        auto app = Start();
        EXPECT_EQ(Attempts(*app).CurrentAttempt(), 0);
        EXPECT_EQ(Attempts(*app).OverallStartedLevels(), 0);

        Fire<flow::LevelStarted>(*app);
        EXPECT_EQ(Attempts(*app).CurrentAttempt(), 1);
        FailAndStartAgain(*app);
        EXPECT_EQ(Attempts(*app).CurrentAttempt(), 2);
        WriteRequestedSave(*app);
        EXPECT_EQ(StoredBlock("LastAttemptSave"), (json{{"OverallStartedLevels", 2}, {"Attempt", 2}}));
    }
    auto app = Start();
    // Nothing has been fired at this app yet: the 2 comes from the stored block.
    EXPECT_EQ(Attempts(*app).CurrentAttempt(), 2);
    EXPECT_EQ(Attempts(*app).OverallStartedLevels(), 2);

    FailAndStartAgain(*app);
    EXPECT_EQ(Attempts(*app).CurrentAttempt(), 3);
    Fire<flow::LevelCompleting>(*app);
    // The level is not counted as won yet; the reset waits for LevelCompleted.
    EXPECT_EQ(Attempts(*app).CurrentAttempt(), 3);
    Fire<flow::LevelCompleted>(*app);

    EXPECT_EQ(Attempts(*app).CurrentAttempt(), 0);
    EXPECT_EQ(Attempts(*app).OverallStartedLevels(), 3);
    WriteRequestedSave(*app);
    // The reset reaches the save too, while the three starts are kept.
    EXPECT_EQ(StoredBlock("LastAttemptSave"), (json{{"OverallStartedLevels", 3}, {"Attempt", 0}}));
}

// Counts the runs of the LevelCompleted list that got past the reward.
struct FinishedRuns {
    // The fixture owns the count and the container hands it to the command, so a test can read it
    // after the commands have run.
    int count = 0;
};

// Placed after the reward command in the list, so it counts a run only when the reward let the
// list go on.
class CountFinishedRun : public core::LockableCommand {
public:
    void Inject(engine::di::Injector& in) override { in(runs_); }

protected:
    void Execute() override { ++runs_->count; }

private:
    FinishedRuns* runs_ = nullptr;
};

class LevelRewardTest : public LevelsTest {
protected:
    // Levels 3-6 are a, b, c, d: a grants a Bat, b an empty item, c has no entry, d names no currency.
    std::unique_ptr<gb::test::SavesApp> StartWithRewards() {
        LevelData data = ExampleLevels();
        // The example rewards are replaced before the app starts with this data.
        data.rewards.LevelsWeapons = {{"a", "Bat"}, {"b", ""}, {"d", "Dragon"}};
        auto app = Start(data, [this](engine::di::Container& c) {
            c.Bind<FinishedRuns>().FromInstance(&runs);
            // The order of the To calls is the order of the steps: first the reward, then the
            // count.
            core::BindSignalToCommand<flow::LevelCompleted>(c)
                .To<AddCurrentLevelItemsToBackpackCommand>()
                .To<CountFinishedRun>();
        });
        // Subscribed once the app has started, so the list holds only transactions made from here
        // on.
        app->Get<engine::di::SignalBus>().Subscribe<wallet::TransactionCompleted>(
            [this](const wallet::TransactionCompleted& t) { transactions.push_back(t); });
        return app;
    }
    void WinLevel(gb::test::SavesApp& app, int level) {
        // Jumps straight to the level instead of playing up to it. The step after the signal gives
        // the command list a frame before the test looks at the results.
        app.Get<ILevelProvider>().MoveTo(level);
        Fire<flow::LevelCompleted>(app);
        host.Step();
    }

    // The app's binding and handler point at these members. Each test keeps its app in a local
    // variable, which is destroyed before the fixture.
    FinishedRuns runs;
    std::vector<wallet::TransactionCompleted> transactions;
};

TEST_F(LevelRewardTest, AWonLevelCreditsOneOfItsItemAsACrystalUnlessThePlayerHoldsIt) {
    auto app = StartWithRewards();
    auto& wallet = app->Wallet();

    WinLevel(*app, 3);
    ASSERT_EQ(transactions.size(), 1u);
    // Compared by address: the transaction must name the one shared Bat instance.
    EXPECT_EQ(transactions[0].Type, &Bat::SingleInstance());
    EXPECT_EQ(transactions[0].Transaction.Info, "Crystal");
    EXPECT_EQ(transactions[0].Transaction.Amount, wallet::Amount(1));
    EXPECT_EQ(wallet.GetAmountOf(Bat::SingleInstance()), wallet::Amount(1));

    WinLevel(*app, 3);  // held already
    EXPECT_EQ(transactions.size(), 1u);
    EXPECT_EQ(wallet.GetAmountOf(Bat::SingleInstance()), wallet::Amount(1));
    // The second win granted nothing but still finished its list: two runs, one transaction.
    EXPECT_EQ(runs.count, 2);
}

TEST_F(LevelRewardTest, ALevelWithoutAnItemGrantsNothing) {
    auto app = StartWithRewards();
    for (int level : {4, 5}) WinLevel(*app, level);  // an empty item id, and no entry at all

    EXPECT_TRUE(transactions.empty());
    // There is not even an account with a zero amount.
    EXPECT_TRUE(app->Wallet().Accounts().empty());
    EXPECT_EQ(runs.count, 2);
}

TEST_F(LevelRewardTest, AnItemNamingNoCurrencyFailsTheRunBeforeItGoesOn) {
    auto app = StartWithRewards();
    // Messages from the start are dropped, so the checks below see only what this win logs.
    host.log.Clear();

    WinLevel(*app, 6);

    EXPECT_TRUE(host.log.Contains(
        "Error occurred while processing command for signal: LevelCompleted. See next log for more details"));
    EXPECT_TRUE(host.log.ContainsPart("KeyNotFoundError: No such currency found. Try these: \"CarSpider\""));
    // The error stops the list at the reward, so the counting step after it does not run.
    EXPECT_EQ(runs.count, 0);
    EXPECT_TRUE(transactions.empty());
}

}  // namespace
}  // namespace gb::levels::test
