/*
 * Plays one headless fight up to its first death and checks that turning, shooting, contact,
 * pushing, hitting and dying all took place. In every frame the thumb moves first and the battle
 * steps after it, so the step sees the new finger position. The recorder gathers its counts from
 * the cars' events along the way, and the test reads them only after the loop has ended.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "game/battle/Battle.h"
#include "game/battle/CirclingThumb.h"
#include "game/battle/FightRecorder.h"
#include "game/cars/PlayerView.h"
#include "game/weapons/RangedWeapon.h"

namespace gb::battle::test {
namespace {

using engine::core::LogLevel;

constexpr float kLongestFight = 60;  // seconds of game time

std::string Lines(const std::vector<std::string>& lines) {
    std::string all;
    for (const auto& line : lines) all += line + "\n";
    return all;
}

// The first level's fight, five cars as the level places them, the player steered by a
// circling thumb that lifts now and then to shoot.
class BattleTest : public ::testing::Test {
protected:
    // Plays until the first car dies or the longest fight is over, adding up how far the
    // player's car turned.
    void FightToFirstDeath() {
        // The clock has already run through boot and spawning, so the limit is counted from now
        // and not from zero.
        const float end = battle.Now() + kLongestFight;
        glm::vec3 heading = battle.player().transform().forward();
        while (recorder.deaths.empty() && battle.Now() < end) {
            thumb.Move();
            battle.Step();
            const glm::vec3 now = battle.player().transform().forward();
            // Rounding can push the dot product of two unit vectors just past 1, where acos gives
            // NaN and would spoil the whole sum; hence the clamp. The angle has no sign: 10
            // degrees left and then 10 degrees right add up to 20.
            playerTurn += std::acos(std::clamp(glm::dot(heading, now), -1.0f, 1.0f));
            heading = now;
        }
    }

    std::string Summary(float started) const {
        // Deaths carry absolute clock times, so the fight's start is subtracted to give its
        // length.
        std::string first = recorder.deaths.empty() ? "nobody died"
                                                    : recorder.deaths.front().car + " died after " +
                                                          std::to_string(recorder.deaths.front().time - started) + " s";
        return first + "; " + std::to_string(recorder.carContacts) + " car contacts, " +
               std::to_string(recorder.pushes) + " pushes, " + std::to_string(recorder.Shots()) + " volleys, " +
               std::to_string(recorder.bulletHits) + " bullet hits";
    }

    // Declaration order matters: the recorder and the thumb are built from the battle, and they
    // are destroyed before it, so the recorder can still unsubscribe from living cars.
    Battle battle{4};
    FightRecorder recorder{battle.cars()};
    CirclingThumb thumb{battle.host.engine->pointer()};
    float playerTurn = 0;  // radians
};

TEST_F(BattleTest, CarsCollidePushShootAndOneDiesWithinAMinute) {
    const float started = battle.Now();
    FightToFirstDeath();
    SCOPED_TRACE(Summary(started));

    EXPECT_GT(playerTurn, 6.2831853f) << "the thumb never steered the player's car round";
    // The cast is unchecked and relies on the player's weapon being a ranged one.
    EXPECT_GT(static_cast<weapons::RangedWeapon*>(battle.player().Weapon())->Shots(), 0) << "the player never fired";
    EXPECT_GT(recorder.carContacts, 0) << "no two cars ever touched";
    // Either kind of push will do: a contact that carried an impulse, or a hit with an impact.
    EXPECT_GT(recorder.carContactImpulses + recorder.pushes, 0) << "no car was ever pushed";
    EXPECT_GT(recorder.bulletHits, 0) << "no bullet ever hit";
    EXPECT_FALSE(recorder.deaths.empty()) << "nobody died within " << kLongestFight << " s";
    EXPECT_EQ(recorder.ownHits, 0) << "a car took a hit from its own attacks";
    EXPECT_EQ(battle.host.log.Count(LogLevel::Error), 0u) << Lines(battle.host.log.Texts(LogLevel::Error));
}

}  // namespace
}  // namespace gb::battle::test
