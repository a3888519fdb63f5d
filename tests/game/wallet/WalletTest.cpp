// The wallet, its accounts and the backpack in a running application container, with the game's
// currencies registered by the game module and the wallet saved by the real save pipeline.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/di/SignalBus.h"
#include "game/crafting/Currencies.h"
#include "game/saves/SaveEncryptionSettings.h"
#include "game/saves/SavePacker.h"
#include "game/wallet/Backpack.h"
#include "game/wallet/MoneyExt.h"
#include "game/wallet/TransactionCompleted.h"
#include "game/wallet/WalletIcons.h"
#include "support/HeadlessEngine.h"
#include "support/SavesApp.h"

namespace gb::wallet::test {
namespace {

using crafting::Bat;
using crafting::CarBat;
using crafting::Spider;
using nlohmann::json;

// Tests call this only after Start, when MoneyExt::Factory() is the factory of the running app.
Money Of(double amount, const ICurrencyType& currency) {
    return MoneyExt::Of(amount, currency);
}

// Each test keeps its app in a local variable, so the app is gone before the host and the
// transaction list, which it uses by reference, are destroyed. Starts within one test share a data
// folder, so a later start finds what an earlier one saved.
class WalletTest : public ::testing::Test {
protected:
    // A start of the game over this test's data folder.
    std::unique_ptr<gb::test::SavesApp> Start(WalletDefaults defaults = {}) {
        gb::test::SavesApp::Options options;
        options.walletDefaults = std::move(defaults);
        auto app = std::make_unique<gb::test::SavesApp>(*host.engine, options);
        app->Start();
        host.Step();
        EXPECT_TRUE(app->StartedUp());
        // Subscribing after start-up keeps whatever start-up itself fires out of the list. The
        // list is not cleared here, so a test that starts twice must clear it before counting.
        app->Get<engine::di::SignalBus>().Subscribe<TransactionCompleted>(
            [this](const TransactionCompleted& t) { transactions.push_back(t); });
        return app;
    }
    // The order matters: the request comes first, the step gives the app a frame to act on it, and
    // the flush comes last so that the caller can read the file at once.
    void SaveNow(gb::test::SavesApp& app) {
        app.Get<saves::ISaveScheduler>().ScheduleSave();
        host.Step();
        app.FlushSaves();
    }
    // The "Wallet" block stored in "save.dat".
    json StoredWallet() {
        auto settings =
            engine::scene::Resources::Load<saves::SaveEncryptionSettings>(saves::SaveEncryptionSettings::kSettingsPath);
        // Binary mode keeps the packed bytes unchanged on platforms that translate line ends in
        // text files.
        std::ifstream in(host.data / "save.dat", std::ios::binary);
        std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        auto document = saves::SavePacker(*settings).Unpack(bytes);
        const json* wallet = document->Find("Wallet");
        // A missing block becomes a null json, so a comparison with the expected content fails
        // instead of reading through a null pointer.
        return wallet ? *wallet : json();
    }

    gb::test::HeadlessEngine host;
    std::vector<TransactionCompleted> transactions;
};

TEST_F(WalletTest, TheGamesCurrenciesAreRegisteredInTheirOrderAtStartUp) {
    auto app = Start();
    auto& factory = app->Get<MoneyFactory>();

    std::vector<std::string> names;
    for (auto* currency : factory.Currencies()) names.push_back(currency->Name());
    // The vector comparison checks order as well as content: the twelve Car currencies come first,
    // then the twelve plain ones in the same sequence.
    EXPECT_EQ(names,
              (std::vector<std::string>{"CarSpider", "CarBat",       "CarTurtle", "CarTiger", "CarRino",  "CarMonkey",
                                        "CarAcne",   "CarCockroach", "CarCowboy", "CarFrog",  "CarPoppy", "CarSiren",
                                        "Bat",       "Spider",       "Turtle",    "Tiger",    "Rino",     "Monkey",
                                        "Acne",      "Cockroach",    "Cowboy",    "Frog",     "Poppy",    "Siren"}));
    // Addresses are compared, because a currency is identified by its single instance and not by
    // an equal name.
    EXPECT_EQ(&factory.TypeOf("Bat"), &Bat::SingleInstance());
    EXPECT_EQ(&MoneyExt::Factory(), &factory);
}

TEST_F(WalletTest, TheMoneyFactoryRefusesUnknownNamesForeignInstancesAndSecondRegistrations) {
    MoneyFactory factory;
    factory.Register<Bat>();
    factory.Register<Spider>();
    try {
        // Lookup is case-sensitive. The message lists the names registered so far, so the expected
        // text depends on the two registrations above.
        factory.TypeOf("bat");
        FAIL() << "found a currency by a name of another case";
    } catch (const KeyNotFoundError& error) {
        EXPECT_STREQ(
            error.what(),
            "No such currency found. Try these: \"Bat\", \"Spider\", or add new currency using Register method.");
    }
    // This object has the same class as the registered currency but another address, and that
    // alone makes the factory refuse it.
    Bat impostor;
    try {
        factory.Create(impostor, 1);
        FAIL() << "made money of a second Bat";
    } catch (const InvalidOperationError& error) {
        EXPECT_STREQ(error.what(),
                     "You should only use the reference to ICurrencyType provided by SingleInstance property.");
    }
    // Being a genuine single instance is not enough; this factory was given only Bat and Spider.
    EXPECT_THROW(factory.Create(CarBat::SingleInstance(), 1), InvalidOperationError);  // not registered
    EXPECT_THROW(factory.Register<Bat>(), ArgumentError);
    EXPECT_EQ(factory.Create("Spider", 3).Type, &Spider::SingleInstance());
}

TEST_F(WalletTest, AddAndSpendAnnounceEveryChange) {
    auto app = Start();
    auto& wallet = app->Wallet();

    wallet.Add(Of(5, Bat::SingleInstance()), "Crystal");
    EXPECT_TRUE(wallet.TrySpend(Of(2, Bat::SingleInstance()), "Craft"));

    // The size check is fatal because the lines below index into the list.
    ASSERT_EQ(transactions.size(), 2u);
    EXPECT_EQ(transactions[0].Type, &Bat::SingleInstance());
    EXPECT_EQ(transactions[0].Value, Amount(5));
    EXPECT_EQ(transactions[0].TotalSpent, Amount(0));
    EXPECT_EQ(transactions[0].Transaction.Info, "Crystal");
    EXPECT_EQ(transactions[0].Transaction.Type, TransactionType::Received);
    EXPECT_EQ(transactions[0].Transaction.Amount, Amount(5));
    // Value is the balance after the change, 5 - 2 = 3, and TotalSpent grows from 0 to 2. The
    // transaction's own amount is signed, so the spend appears as -2.
    EXPECT_EQ(transactions[1].Value, Amount(3));
    EXPECT_EQ(transactions[1].TotalSpent, Amount(2));
    EXPECT_EQ(transactions[1].Transaction.Type, TransactionType::Spend);
    EXPECT_EQ(transactions[1].Transaction.Amount, Amount(-2));
}

TEST_F(WalletTest, SpendingNeedsTheWholeAmount) {
    auto app = Start();
    auto& wallet = app->Wallet();
    wallet.Add(Of(3, Bat::SingleInstance()), "Crystal");
    transactions.clear();

    // 3.5 is more than the 3 held, so nothing is taken: there is no partial spend and no
    // announcement.
    EXPECT_FALSE(wallet.TrySpend(Of(3.5, Bat::SingleInstance()), "Craft"));
    EXPECT_TRUE(transactions.empty());
    EXPECT_EQ(wallet.GetAmountOf(Bat::SingleInstance()), Amount(3));

    // A balance equal to the price is enough. Spending it leaves an account with 0 held and 3
    // spent.
    EXPECT_TRUE(wallet.CanSpend(Of(3, Bat::SingleInstance())));
    EXPECT_TRUE(wallet.TrySpend(Of(3, Bat::SingleInstance()), "Craft"));
    EXPECT_EQ(wallet.GetAmountOf(Bat::SingleInstance()), Amount(0));
    EXPECT_EQ(wallet.GetAccount(Bat::SingleInstance())->Spent(), Amount(3));
}

TEST_F(WalletTest, AnUntouchedCurrencyHasNoAccountUntilItIsAddedOrSpent) {
    auto app = Start();
    auto& wallet = app->Wallet();

    // Asking for a balance must not open an account as a side effect, hence the null check after
    // both queries.
    EXPECT_EQ(wallet.GetAmountOf(Spider::SingleInstance()), Amount(0));
    EXPECT_FALSE(wallet.HasAmountOf(Of(1, Spider::SingleInstance())));
    EXPECT_EQ(wallet.GetAccount(Spider::SingleInstance()), nullptr);

    // Spending 0 succeeds on an empty balance and is treated like other spends: it opens the
    // account and announces one transaction of amount 0.
    EXPECT_TRUE(wallet.TrySpend(Of(0, Spider::SingleInstance()), "Nothing"));
    ASSERT_NE(wallet.GetAccount(Spider::SingleInstance()), nullptr);
    ASSERT_EQ(transactions.size(), 1u);
    EXPECT_EQ(transactions[0].Transaction.Type, TransactionType::Spend);
    EXPECT_EQ(transactions[0].Transaction.Amount, Amount(0));
}

TEST_F(WalletTest, AnAccountRefusesMoneyOfAnotherCurrency) {
    auto app = Start();
    auto& wallet = app->Wallet();
    wallet.Add(Of(2, Bat::SingleInstance()), "Crystal");
    // The wallet picks an account by currency, so the mismatch can only be provoked by calling the
    // account directly.
    Account& account = *wallet.GetAccount(Bat::SingleInstance());
    try {
        account.Add(Of(1, Spider::SingleInstance()), "Wrong");
        FAIL() << "an account took another currency";
    } catch (const InvalidOperationError& error) {
        EXPECT_STREQ(error.what(), "Can not operate with currency of type Spider. Account currency type: Bat");
    }
    EXPECT_THROW(account.Spend(Of(1, Spider::SingleInstance()), "Wrong"), InvalidOperationError);
    // Neither refused call may touch the balance, so the 2 added at the beginning is still there.
    EXPECT_EQ(account.Amount(), Amount(2));
}

TEST_F(WalletTest, TheSaveRuleDecidesWhichTransactionsAskForASave) {
    struct Case {
        WalletSaveBehaviour behaviour;
        bool savesAfterAdd, savesAfterSpend;
    };
    for (const auto& c : {Case{WalletSaveBehaviour::DoNotSave, false, false},
                          Case{WalletSaveBehaviour::SaveOnlyAfterSpent, false, true},
                          Case{WalletSaveBehaviour::AlwaysSave, true, true}}) {
        // The file's existence is the sign that a save happened, so each pass must begin without
        // the one left by the pass before. Removing it also makes the wallet start without saved
        // accounts. A file that does not exist is no error for remove.
        std::filesystem::remove(host.data / "save.dat");
        auto app = Start();
        auto& wallet = app->Wallet();
        wallet.SetSaveLogic(c.behaviour);

        wallet.Add(Of(4, Bat::SingleInstance()), "Crystal");
        // The step and the flush give a requested save time to reach the disk; without them a
        // missing file would prove nothing.
        host.Step();
        app->FlushSaves();
        EXPECT_EQ(std::filesystem::exists(host.data / "save.dat"), c.savesAfterAdd) << EnumToString(c.behaviour);

        // With AlwaysSave the add has just written a file, which would otherwise be taken for the
        // result of the spend.
        std::filesystem::remove(host.data / "save.dat");
        wallet.TrySpend(Of(1, Bat::SingleInstance()), "Craft");
        host.Step();
        app->FlushSaves();
        EXPECT_EQ(std::filesystem::exists(host.data / "save.dat"), c.savesAfterSpend) << EnumToString(c.behaviour);
    }
}

TEST_F(WalletTest, AFirstStartTakesTheDefaultsAndTheNextSaveHoldsExactlyThem) {
    WalletDefaults defaults;
    defaults.Currencies = {{"CarBat", 1}, {"Spider", 2}};
    auto app = Start(defaults);
    auto& wallet = app->Wallet();

    EXPECT_EQ(wallet.GetAmountOf(CarBat::SingleInstance()), Amount(1));
    EXPECT_EQ(wallet.GetAccount(CarBat::SingleInstance())->Spent(), Amount(0));
    EXPECT_EQ(wallet.GetAmountOf(Spider::SingleInstance()), Amount(2));
    // Only currencies named in the defaults get an account; the other registered ones stay
    // without.
    EXPECT_EQ(wallet.Accounts().size(), 2u);

    SaveNow(*app);
    // The whole block is compared, so an extra field, an extra account or another account order
    // fails the test. Starting amounts do not count as spent.
    EXPECT_EQ(StoredWallet(), (json{{"accounts",
                                     {{{"currency", "CarBat"}, {"amount", 1.0}, {"spent", 0.0}},
                                      {{"currency", "Spider"}, {"amount", 2.0}, {"spent", 0.0}}}}}));
}

TEST_F(WalletTest, DefaultsNamingAnUnknownCurrencyAreLeftOutWithAnError) {
    WalletDefaults defaults;
    defaults.Currencies = {{"Bat", 1}, {"Dragon", 5}};
    auto app = Start(defaults);

    EXPECT_EQ(app->Wallet().GetAmountOf(Bat::SingleInstance()), Amount(1));
    EXPECT_EQ(app->Wallet().Accounts().size(), 1u);
    // Only the beginning is matched, since the factory's message goes on to list the registered
    // names.
    EXPECT_TRUE(host.log.ContainsPart("Wallet defaults name a currency that does not exist: No such currency found."));
    // A mistake in the defaults is logged but must not keep the game from saving.
    EXPECT_TRUE(app->Context().SaveBlockers().empty());
}

TEST_F(WalletTest, ASaveReadBackAfterARestartRestoresTheWalletExactly) {
    {
        // The inner scope ends the first app before the second one starts on the same data folder.
        auto app = Start();
        auto& wallet = app->Wallet();
        wallet.Add(Of(10.25, Spider::SingleInstance()), "Crystal");
        wallet.TrySpend(Of(4, Spider::SingleInstance()), "Craft");
        wallet.Add(Of(1, CarBat::SingleInstance()), "Gift");
        SaveNow(*app);
    }
    auto app = Start();
    auto& wallet = app->Wallet();

    ASSERT_EQ(wallet.Accounts().size(), 2u);
    // Accounts come back in the order they were first used, not in the order of registration,
    // where CarBat precedes Spider.
    EXPECT_EQ(&wallet.Accounts()[0]->Currency(), &Spider::SingleInstance());
    // 10.25 - 4 = 6.25. These values are exact in binary, so comparing for equality is sound.
    EXPECT_EQ(wallet.Accounts()[0]->Amount(), Amount(6.25));
    EXPECT_EQ(wallet.Accounts()[0]->Spent(), Amount(4));
    EXPECT_EQ(&wallet.Accounts()[1]->Currency(), &CarBat::SingleInstance());
    EXPECT_EQ(wallet.Accounts()[1]->Amount(), Amount(1));
    // A restored account still announces its changes.
    transactions.clear();
    // The restored 6.25 plus 1 gives the 7.25 expected in the announcement.
    wallet.Add(Of(1, Spider::SingleInstance()), "Crystal");
    ASSERT_EQ(transactions.size(), 1u);
    EXPECT_EQ(transactions[0].Value, Amount(7.25));
}

TEST_F(WalletTest, ASaveNamingAnUnknownCurrencyLeavesTheWalletAsItWas) {
    auto app = Start();
    auto& wallet = app->Wallet();
    wallet.Add(Of(2, Bat::SingleInstance()), "Crystal");
    WalletSave save;
    // The valid entry stands before the unknown one on purpose: a wallet that applied entries as
    // it read them would already hold Spider when Dragon fails.
    save.accounts = {AccountSave{"Spider", 9, 0}, AccountSave{"Dragon", 1, 0}};

    EXPECT_THROW(wallet.Deserialize(save, {}), KeyNotFoundError);
    ASSERT_EQ(wallet.Accounts().size(), 1u);
    EXPECT_EQ(wallet.GetAmountOf(Bat::SingleInstance()), Amount(2));
}

TEST_F(WalletTest, TheBackpackMovesItsContentIntoTheWalletInOneStep) {
    auto app = Start();
    auto& backpack = app->Get<IBackpack>();
    std::vector<std::pair<std::string, double>> updates;
    backpack.SubscribeOnUpdate([&](const Money& m) { updates.emplace_back(m.Type->Name(), m.Amount().value); });
    backpack.Add(Of(2, Bat::SingleInstance()));
    backpack.Add(Of(1, Spider::SingleInstance()));
    // The two adds above also send updates, and only those caused by the refresh are of interest.
    updates.clear();

    // The returned list is the content from before the emptying. The wallet gets one transaction
    // for each currency, and subscribers hear a new amount of 0 for each.
    const auto content = backpack.Refresh(true);

    ASSERT_EQ(content.size(), 2u);
    EXPECT_EQ(content[0].Type, &Bat::SingleInstance());
    EXPECT_EQ(content[0].Amount(), Amount(2));
    EXPECT_EQ(content[1].Type, &Spider::SingleInstance());
    ASSERT_EQ(transactions.size(), 2u);
    EXPECT_EQ(transactions[0].Type, &Bat::SingleInstance());
    EXPECT_EQ(transactions[0].Transaction.Info, "Backpack");
    EXPECT_EQ(transactions[1].Type, &Spider::SingleInstance());
    EXPECT_EQ(updates, (std::vector<std::pair<std::string, double>>{{"Bat", 0}, {"Spider", 0}}));
    EXPECT_TRUE(backpack.GetContent().empty());
    EXPECT_EQ(app->Wallet().GetAmountOf(Bat::SingleInstance()), Amount(2));
}

TEST_F(WalletTest, ABackpackRefreshWithoutApplyingEmptiesItAndLeavesTheWalletAlone) {
    auto app = Start();
    auto& backpack = app->Get<IBackpack>();
    backpack.Add(Of(2, Bat::SingleInstance()));
    // 2 - 0.5 leaves 1.5. The next call asks for 5, is refused and leaves the 1.5 that the refresh
    // returns.
    EXPECT_TRUE(backpack.TrySpend(Of(0.5, Bat::SingleInstance())));
    EXPECT_FALSE(backpack.TrySpend(Of(5, Bat::SingleInstance())));

    const auto content = backpack.Refresh(false);

    ASSERT_EQ(content.size(), 1u);
    EXPECT_EQ(content[0].Amount(), Amount(1.5));
    EXPECT_TRUE(backpack.GetContent().empty());
    // A null account is a stricter check than a balance of 0, because even an add or spend of
    // nothing would have opened one.
    EXPECT_EQ(app->Wallet().GetAccount(Bat::SingleInstance()), nullptr);
    EXPECT_TRUE(transactions.empty());
}

TEST(WalletIconsTest, FindsTheFirstIconNamedLikeTheCurrency) {
    WalletIcons icons;
    // Bat is listed twice, so the result shows that the earlier entry wins. Frog has no entry and
    // yields null.
    icons.icons = {{"Spider", "Ui/Sprites/Spider"}, {"Bat", "Ui/Sprites/Bat"}, {"Bat", "Ui/Sprites/OldBat"}};
    ASSERT_NE(icons.IconByType(Bat::SingleInstance()), nullptr);
    EXPECT_EQ(*icons.IconByType(Bat::SingleInstance()), "Ui/Sprites/Bat");
    EXPECT_EQ(icons.IconByType(crafting::Frog::SingleInstance()), nullptr);
}

}  // namespace
}  // namespace gb::wallet::test
