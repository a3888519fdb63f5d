// The crash test's game: starts over a data folder, then keeps adding to its wallet and saving,
// one save per frame, until it is killed. It reports on stdout, one line each:
//   "L <n>"  the start read a save whose Bat balance is n (0 without a save);
//   "A <n>"  the balance is now n, and this frame will ask for a save of it;
//   "C <n>"  "save.dat" now holds a committed save of balance n.
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

#include "engine/app/Engine.h"
#include "engine/core/Log.h"
#include "engine/scene/Resources.h"
#include "game/crafting/Currencies.h"
#include "game/saves/SaveEncryptionSettings.h"
#include "game/saves/SavePacker.h"
#include "game/wallet/MoneyExt.h"
#include "support/SavesApp.h"

namespace {

using namespace gb;

long long BatsIn(const nlohmann::json* walletBlock) {
    if (!walletBlock) return 0;
    for (const auto& account : walletBlock->at("accounts"))
        if (account.at("currency") == "Bat") return account.at("amount").get<long long>();
    return 0;
}

void Report(char kind, long long value) {
    std::printf("%c %lld\n", kind, value);
    std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: save_crash_child DATA_DIR\n");
        return 2;
    }
    engine::core::Log::SetConsoleEnabled(false);
    engine::app::Engine::Options options;
    options.info.dataDirectory = argv[1];
    options.virtualTime = true;
    engine::app::Engine engine(std::move(options));

    test::SavesApp app(engine);
    app.Start();
    engine.Frame();
    if (!app.StartedUp()) return 3;
    auto& wallet = app.Wallet();
    wallet.SetSaveLogic(wallet::WalletSaveBehaviour::AlwaysSave);
    const auto& bat = crafting::Bat::SingleInstance();
    Report('L', static_cast<long long>(wallet.GetAmountOf(bat).value));

    auto settings =
        engine::scene::Resources::Load<saves::SaveEncryptionSettings>(saves::SaveEncryptionSettings::kSettingsPath);
    const saves::SavePacker packer(*settings);
    const auto file = engine.info().dataDirectory / "save.dat";
    std::string seen;
    for (;;) {
        wallet.Add(wallet::MoneyExt::Of(1, bat), "Crash test");
        Report('A', static_cast<long long>(wallet.GetAmountOf(bat).value));
        engine.Frame();
        std::ifstream in(file, std::ios::binary);
        std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        if (!in || bytes == seen) continue;
        seen = bytes;
        auto document = packer.Unpack(bytes);
        Report('C', BatsIn(document->Find("Wallet")));
    }
}
