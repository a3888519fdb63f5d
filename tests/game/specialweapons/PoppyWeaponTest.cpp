/*
 * Follows Poppy's hands through a smash, checking the material value that dissolves them and the
 * strikes that go with the animation. The attack is started from inside a frame's update, and the
 * tests then step until it ends. Strikes are matched against the animator's state frame by frame.
 */
#include <gtest/gtest.h>

#include "game/specialweapons/PoppyWeapon.h"
#include "game/specialweapons/SpecialWeaponFixture.h"

namespace gb::specialweapons::test {
namespace {

class PoppyWeaponTest : public SpecialWeaponTest {
protected:
    PoppyWeaponTest() : poppy(SpawnPlayerOf("Poppy")), hands(WeaponOf<PoppyWeapon>(poppy)) {}

    // Reads the left hand; the right one is compared on its own at the end of the first test.
    float Dissolve() const { return hands.leftHandMeshRenderer->material.GetFloat(PoppyWeapon::kDissolve); }
    std::string State() const { return hands.handsAnimator->CurrentStateName(); }

    PlayerView& poppy;
    PoppyWeapon& hands;
};

TEST_F(PoppyWeaponTest, TheHandsStartHiddenAndShowOnlyForTheSmash) {
    // Hiding is a fade that takes dissolveDuration, so the value is read a little after that.
    Seconds(hands.dissolveDuration + 0.1f);
    EXPECT_FLOAT_EQ(Dissolve(), hands.dissolveHideValue);
    Ready(hands);
    AttackInFrame(hands);
    EXPECT_FLOAT_EQ(Dissolve(), hands.dissolveMinValue) << "fully shown to strike";
    ASSERT_TRUE(UntilAttackEnds(hands));
    Seconds(hands.dissolveDuration + 0.1f);
    EXPECT_FLOAT_EQ(Dissolve(), hands.dissolveHideValue);
    EXPECT_FLOAT_EQ(hands.rightHandMeshRenderer->material.GetFloat(PoppyWeapon::kDissolve), hands.dissolveHideValue);
}

TEST_F(PoppyWeaponTest, TheHandsStrikeOnlyWhileArmsSmashPlaysAndTheAttackEndsAfterTheRecoil) {
    BotView& victim = SpawnBot({0, 0, 3.7f}, 180);  // under the slam, out of the bumper's reach
    Ready(hands);
    bool ended = false;
    const auto token = hands.OnAttackEnd.Subscribe([&ended] { ended = true; });
    AttackInFrame(hands);
    int smashFrames = 0;
    bool recoiled = false;
    while (!ended && Now() < 10) {
        // The routine reads the state the controller took in the frame before.
        const std::string state = State();
        // State and counter are both taken before the frame runs, so a new strike is held against
        // the state the routine saw.
        const int strikes = hands.Strikes();
        Frames();
        if (hands.Strikes() > strikes) {
            EXPECT_EQ(state, PoppyWeapon::kSmashState);
        }
        if (state == PoppyWeapon::kSmashState) ++smashFrames;
        if (state == PoppyWeapon::kRecoilState) recoiled = true;
        if (ended) {
            EXPECT_NE(State(), PoppyWeapon::kRecoilState);
        }
    }
    hands.OnAttackEnd.Unsubscribe(token);
    ASSERT_TRUE(ended);
    EXPECT_TRUE(recoiled);
    EXPECT_GT(smashFrames, 10);
    // About one strike per frame of the smash state; the difference of one allows for the frame
    // where the state changes.
    EXPECT_NEAR(hands.Strikes(), smashFrames, 1);
    EXPECT_GE(Lost(victim), hands.damage) << "the slam landed";
    // The victim may be hit more than once, so the loss has to be a whole multiple of the damage.
    EXPECT_EQ(Lost(victim) % hands.damage, 0);
}

}  // namespace
}  // namespace gb::specialweapons::test
