/*
 * Checks how characters compare and hash, and how the manager builds the player and the bots of a
 * battle. The fixture binds a level configuration, a fixed user name, the provider and the manager
 * in one container and starts it; the tests then call PrepareCharacters and read the result
 * through the manager's interface. The list of bot names sits in the shared configs object, so a
 * test can change it after the start. The position in that list sits in the engine's preferences,
 * which is how one preparation continues where the last one stopped.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

#include "engine/app/Engine.h"
#include "engine/core/Error.h"
#include "engine/core/Preferences.h"
#include "engine/di/Container.h"
#include "engine/serial/Json.h"
#include "game/combat/CharacterManager.h"
#include "game/combat/CharacterProvider.h"
#include "game/levels/IUserDataProvider.h"
#include "game/levels/LevelBasedConfigs.h"
#include "support/EngineContainer.h"
#include "support/HeadlessEngine.h"

namespace gb::combat {
namespace {

TEST(CharacterTest, EqualWhenOfTheSameClassWithTheSameIdAndPlayerFlag) {
    EXPECT_EQ(Character(3, "Ann"), Character(3, "Bob"));  // names play no part
    EXPECT_NE(Character(3, "Ann"), Character(4, "Ann"));
    EXPECT_NE(Character(0, "Ann", true), Character(0, "Ann", false));
    EXPECT_EQ(Player("Ann"), Player("Bob"));
    EXPECT_NE(Player("Ann"), Character(0, "Ann", true));  // same fields, another class
    EXPECT_NE(Character(0, "Ann", true), Player("Ann"));
}

TEST(CharacterTest, HashesAsIdTimes397XorThePlayerFlag) {
    // 3 * 397 = 1191 is odd, so xor with a set player flag clears the lowest bit and gives 1190.
    EXPECT_EQ(Character(3, "").HashCode(), 1191);
    EXPECT_EQ(Character(3, "", true).HashCode(), 1190);
    EXPECT_EQ(Player("").HashCode(), 1);
    EXPECT_EQ(Character(-1, "").HashCode(), -397);
    // The product 3,970,000,000 is above the int32 maximum, so the hash is the wrapped value
    // -324,967,296.
    EXPECT_EQ(Character(10'000'000, "").HashCode(), static_cast<std::int32_t>(3'970'000'000u));  // wraps

    // Lookup needs hash and equality to agree: the same id under another name is found, while a
    // known name under a new id is not.
    std::unordered_set<Character> seen{Character(1, "a"), Character(2, "b")};
    EXPECT_EQ(seen.count(Character(1, "other name")), 1u);
    EXPECT_EQ(seen.count(Character(3, "a")), 0u);
}

// Keeps the user's name in memory. An empty or unchanged name is refused with false and leaves the
// stored one as it was.
class FixedUserData : public levels::IUserDataProvider {
public:
    explicit FixedUserData(std::string name) : name_(std::move(name)) {}
    const std::string& Name() const override { return name_; }
    bool TrySetName(const std::string& newName) override {
        if (newName.empty() || newName == name_) return false;
        name_ = newName;
        return true;
    }

private:
    std::string name_;
};

class CharacterManagerTest : public ::testing::Test {
protected:
    CharacterManagerTest() {
        configs->Names = std::vector<std::string>{"Ann", "Bob", "Cid"};
        container.Bind<levels::LevelBasedConfigs>().FromInstance(configs);
        container.Bind<levels::IUserDataProvider>().FromInstance(std::make_shared<FixedUserData>("Me"));
        container.BindInterfacesAndSelfTo<CharacterProvider>().AsSingle();
        container.BindInterfacesAndSelfTo<CharacterManager>().AsSingle();
        container.Start();
    }

    ICharacterManager& manager() { return container.Resolve<ICharacterManager>(); }
    engine::core::Preferences& preferences() { return host.engine->preferences(); }
    std::vector<std::string> BotNames() {
        std::vector<std::string> names;
        for (const auto& bot : manager().Bots()) names.push_back(bot->Name());
        return names;
    }

    // The container is built from the host, so the host has to be declared first; destruction then
    // runs the other way round and the container goes before the engine it uses.
    gb::test::HeadlessEngine host;
    std::shared_ptr<levels::LevelBasedConfigs> configs = std::make_shared<levels::LevelBasedConfigs>();
    gb::test::EngineContainer container{host};
};

TEST_F(CharacterManagerTest, OneCharacterIsThePlayerAlone) {
    manager().PrepareCharacters(1);
    ASSERT_NE(manager().Player(), nullptr);
    EXPECT_EQ(manager().Player()->Name(), "Me");
    EXPECT_TRUE(manager().Bots().empty());
    ASSERT_EQ(manager().Characters().size(), 1u);
    EXPECT_EQ(manager().Characters()[0], manager().Player());
    EXPECT_EQ(manager().CharacterAmount(), 1);
    EXPECT_FALSE(preferences().HasKey(CharacterProvider::kNamePreference));  // no bot, no name taken
}

TEST_F(CharacterManagerTest, ThePlayerComesFirstThenBotsWithIdsFromZero) {
    manager().PrepareCharacters(4);
    const auto& all = manager().Characters();
    ASSERT_EQ(all.size(), 4u);
    EXPECT_TRUE(all[0]->IsPlayer());
    EXPECT_EQ(all[0]->Id(), 0);
    // The player takes place 0, so the bot with id n stands at place n + 1: ids 0, 1 and 2 are at
    // places 1, 2 and 3.
    for (int id = 0; id < 3; ++id) {
        EXPECT_EQ(all[id + 1]->Id(), id);
        EXPECT_FALSE(all[id + 1]->IsPlayer());
        EXPECT_EQ(all[id + 1], manager().Bots()[id]);
    }
    EXPECT_EQ(manager().CharacterAmount(), 4);
    EXPECT_NE(*all[0], *all[1]);  // the player and bot 0 share Id 0 but not the flag
}

TEST_F(CharacterManagerTest, BotNamesRotateAcrossBattlesAndSessions) {
    manager().PrepareCharacters(3);
    EXPECT_EQ(BotNames(), (std::vector<std::string>{"Ann", "Bob"}));
    // The first call used positions 0 and 1, so this one takes 2, 3 and 4, which modulo three
    // names are Cid, Ann and Bob. The stored position is the running total 2 + 3 = 5, not reduced
    // to the length of the list.
    manager().PrepareCharacters(4);
    EXPECT_EQ(BotNames(), (std::vector<std::string>{"Cid", "Ann", "Bob"}));
    EXPECT_EQ(preferences().GetInt(CharacterProvider::kNamePreference), 5);

    // The position reaches the preferences file, which the next session starts from.
    host.Step();
    // A second Preferences object reads the file from disk, so the value cannot come from the
    // memory of the running engine.
    engine::core::Preferences nextSession(host.data.path() / "prefs.json", engine::serial::ParseJson);
    nextSession.Load();
    EXPECT_EQ(nextSession.GetInt(CharacterProvider::kNamePreference), 5);
}

TEST_F(CharacterManagerTest, AnyStoredPositionPicksAName) {
    // A negative position has to wrap to the end of the list: -1 picks index 2. The plain C++
    // remainder -1 % 3 is -1, which is no valid index.
    preferences().SetInt(CharacterProvider::kNamePreference, -1);  // an edited file
    manager().PrepareCharacters(2);
    EXPECT_EQ(BotNames(), (std::vector<std::string>{"Cid"}));

    // The largest position must not overflow when it advances. The name after it has index 0, not
    // the index 2 that counting on to 2147483648 would give.
    preferences().SetInt(CharacterProvider::kNamePreference, INT32_MAX);
    manager().PrepareCharacters(3);
    EXPECT_EQ(BotNames(), (std::vector<std::string>{"Bob", "Ann"}));  // 2147483647 % 3 = 1, then 0
}

TEST_F(CharacterManagerTest, ABotNameListThatIsMissingOrEmptyIsAConfigurationError) {
    manager().PrepareCharacters(2);
    // A copy, not a reference, so the comparison below is with the list as it stood before the
    // failed calls. The elements are pointers, so equality means the very same character objects.
    const auto previous = manager().Characters();
    // A list without a value and a list with no elements have to end in the same error.
    for (auto names : {std::optional<std::vector<std::string>>{}, std::optional(std::vector<std::string>{})}) {
        configs->Names = names;
        // The first preparation left 1 here, so finding 7 afterwards shows that a failed call
        // neither advances the position nor resets it.
        preferences().SetInt(CharacterProvider::kNamePreference, 7);
        try {
            manager().PrepareCharacters(2);
            ADD_FAILURE() << "expected a configuration error";
        } catch (const InvalidOperationError& error) {
            EXPECT_STREQ(error.what(), "The level configuration lists no bot names (\"names\" is empty)");
        }
        EXPECT_EQ(preferences().GetInt(CharacterProvider::kNamePreference), 7);
        EXPECT_EQ(manager().Characters(), previous);  // the last preparation is kept whole
        EXPECT_EQ(manager().CharacterAmount(), 2);
    }
    manager().PrepareCharacters(1);  // a battle without bots needs no names
    EXPECT_EQ(manager().Characters().size(), 1u);
}

}  // namespace
}  // namespace gb::combat
