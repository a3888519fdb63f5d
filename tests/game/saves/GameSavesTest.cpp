// The whole game started headless: its start-up list reads the save, applies it once the shipped
// configuration is in, and unblocks saving; what it then saves, the next start restores.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "engine/app/StateDump.h"
#include "engine/di/SceneContext.h"
#include "engine/scene/Resources.h"
#include "game/Gearbrawl.h"
#include "game/saves/ISaveContext.h"
#include "game/saves/ISaveScheduler.h"
#include "game/saves/SaveDocument.h"
#include "game/saves/SaveEncryptionSettings.h"
#include "game/saves/SavePacker.h"
#include "game/saves/SaveWorker.h"
#include "game/wallet/IWallet.h"
#include "game/wallet/MoneyExt.h"
#include "support/HeadlessEngine.h"

namespace gb::saves::test {
namespace {

using nlohmann::json;
using namespace std::chrono_literals;

class GameSavesTest : public ::testing::Test {
protected:
    void Boot(gb::test::HeadlessEngine& host) {
        Gearbrawl::Boot(*host.engine);
        // Frames are cheap; each gives the configuration's worker a moment too.
        for (int i = 0; i < 3000 && !GameStarted(host); ++i) {
            host.Step();
            std::this_thread::sleep_for(1ms);
        }
        ASSERT_TRUE(GameStarted(host));
    }
    static bool GameStarted(gb::test::HeadlessEngine& host) {
        return engine::app::StateDump::Collect(*host.engine).value("gameStarted", false);
    }
    static engine::di::Container& App(gb::test::HeadlessEngine& host) { return *host.appContainer(); }
    static void SaveNow(gb::test::HeadlessEngine& host) {
        App(host).Resolve<ISaveScheduler>().ScheduleSave();
        host.Step();
        dynamic_cast<SaveWorker&>(App(host).Resolve<ISaveWorker>()).Flush();
    }
    static SavePacker Packer() {
        return SavePacker(
            *engine::scene::Resources::Load<SaveEncryptionSettings>(SaveEncryptionSettings::kSettingsPath));
    }
    static std::string ReadFile(const std::filesystem::path& file) {
        std::ifstream in(file, std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }
    static json StoredWallet(const std::filesystem::path& file) {
        return *Packer().Unpack(ReadFile(file))->Find("Wallet");
    }
    // The starting amounts the game ships in "Configs/wallet_defaults", as the dump shows a wallet.
    static json ShippedDefaults() {
        auto text = engine::scene::Resources::LoadJson("Configs/wallet_defaults");
        json wallet = json::object();
        for (auto& [name, amount] : text->at("currencies").items()) wallet[name] = amount.get<double>();
        return wallet;
    }
};

TEST_F(GameSavesTest, AFirstRunTakesTheShippedDefaultsAndARestartRestoresWhatWasSaved) {
    std::filesystem::path savedFile;
    gb::test::TempDir keep;
    {
        gb::test::HeadlessEngine host;
        ASSERT_NO_FATAL_FAILURE(Boot(host));
        const json state = engine::app::StateDump::Collect(*host.engine);
        const json defaults = ShippedDefaults();
        EXPECT_EQ(state["saveBlockers"], json::array());
        ASSERT_FALSE(defaults.empty());
        EXPECT_EQ(state["wallet"], defaults);
        EXPECT_EQ(state["errors"], 0);

        SaveNow(host);
        json expected = json::array();
        for (auto it = defaults.begin(); it != defaults.end(); ++it)
            expected.push_back({{"currency", it.key()}, {"amount", *it}, {"spent", 0.0}});
        EXPECT_EQ(StoredWallet(host.data / "save.dat"), (json{{"accounts", expected}}));

        // Play on: spend a default currency and win a crystal, then save.
        auto& wallet = App(host).Resolve<wallet::IWallet>();
        auto& factory = wallet::MoneyExt::Factory();
        const std::string first = defaults.begin().key();
        EXPECT_TRUE(wallet.TrySpend(factory.Create(first, 1), "Craft"));
        wallet.Add(factory.Create("Frog", 3), "Crystal");
        SaveNow(host);
        std::filesystem::copy_file(host.data / "save.dat", keep / "save.dat");
    }
    gb::test::HeadlessEngine host;
    std::filesystem::copy_file(keep / "save.dat", host.data / "save.dat");
    ASSERT_NO_FATAL_FAILURE(Boot(host));

    const json state = engine::app::StateDump::Collect(*host.engine);
    // The default spent is back: going home tops every default currency up to its amount.
    json expected = ShippedDefaults();
    expected["Frog"] = 3.0;
    EXPECT_EQ(state["wallet"], expected);
    EXPECT_EQ(state["saveBlockers"], json::array());
    EXPECT_EQ(state["errors"], 0);
}

TEST_F(GameSavesTest, AWalletBlockNamingAnUnknownCurrencyCostsOnlyTheWallet) {
    gb::test::HeadlessEngine host;
    SaveDocument document;
    document.members = {{"header", {{"saveDate", {{"$date", 1714566600123}}}, {"serializationVersion", 8}}},
                        {"Wallet", {{"accounts", {{{"currency", "NoSuchCar"}, {"amount", 5.0}, {"spent", 0.0}}}}}},
                        {"LevelSave", {{"Level", 4}}}};
    const std::string stored = Packer().Pack(document);
    std::ofstream(host.data / "save.dat", std::ios::binary) << stored;
    ASSERT_NO_FATAL_FAILURE(Boot(host));

    const json state = engine::app::StateDump::Collect(*host.engine);
    EXPECT_TRUE(host.log.Contains("Could not insert into Wallet"));
    EXPECT_FALSE(host.log.Contains("Critical error occured during save applying"));
    EXPECT_EQ(state["level"]["number"], 4);
    EXPECT_NE(state["level"]["area"], nullptr);
    // The wallet starts afresh, topped up with the crystal the levels passed grant (the first one's).
    json expected = ShippedDefaults();
    expected["Bat"] = 1.0;
    EXPECT_EQ(state["wallet"], expected);

    // The game saves what it has; the file that held the unknown currency stays as the backup.
    SaveNow(host);
    EXPECT_EQ(Packer().Unpack(ReadFile(host.data / "save.dat"))->Find("LevelSave")->at("Level"), 4);
    EXPECT_EQ(ReadFile(host.data / "save.dat.bak"), stored);
}

}  // namespace
}  // namespace gb::saves::test
