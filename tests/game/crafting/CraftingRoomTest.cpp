// The crafting room at home in the real game, driven through the real input path: a scripted
// finger taps the room's crystals and crafting area (as "TapRoom" does) and drags the wheel.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <glm/gtc/quaternion.hpp>
#include <string>

#include "engine/di/SignalBus.h"
#include "engine/input/ScriptedFinger.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiLayout.h"
#include "engine/ui/UiSystem.h"
#include "game/battle/Battle.h"
#include "game/cars/PlayerView.h"
#include "game/crafting/ICraftedWeaponProvider.h"
#include "game/crafting/ILastCrystalProvider.h"
#include "game/crafting/PlayerCraftStatistic.h"
#include "game/craftingroom/CraftBench.h"
#include "game/craftingroom/CraftGlass.h"
#include "game/craftingroom/CraftedWeaponProviderView.h"
#include "game/craftingroom/CraftingArea.h"
#include "game/craftingroom/CraftingCrystalAnimator.h"
#include "game/craftingroom/CraftingCrystalView.h"
#include "game/craftingroom/CraftingCrystalsSettings.h"
#include "game/craftingroom/CraftingDeskController.h"
#include "game/craftingroom/CraftingRoomDebugActions.h"
#include "game/craftingroom/CraftingScene.h"
#include "game/craftingroom/CraftingScroll.h"
#include "game/craftingroom/CraftingStateJson.h"
#include "game/craftingroom/CraftingWeaponView.h"
#include "game/craftingroom/DoorAnimator.h"
#include "game/craftingroom/EntryScenesParent.h"
#include "game/craftingroom/MergeGlassCraft.h"
#include "game/craftingroom/RoomAnchoredLabel.h"
#include "game/craftingroom/TutorialSwipeView.h"
#include "game/craftingroom/TutorialView.h"
#include "game/craftingroom/TweenAnimation.h"
#include "game/craftingroom/TweenAnimationsRandomStarter.h"
#include "game/levels/ILevelProvider.h"
#include "game/levels/LevelsSettingsConfig.h"
#include "game/signals/CraftingEnded.h"
#include "game/spawning/CharacterViewsProvider.h"
#include "game/tools/GetBounds.h"
#include "game/ui/CraftingWindow.h"
#include "game/ui/FormattedLabel.h"
#include "game/ui/SettingsWindow.h"
#include "game/wallet/IWallet.h"
#include "game/wallet/MoneyFactory.h"

namespace gb::craftingroom::test {
namespace {

using battle::test::Battle;

// Frames enough for any selection, deselection or swap to settle (the slowest is a 1 s glass).
constexpr int kSettleFrames = 90;

// Starts the game at home and reaches the room through the app's container. The accessors look
// their object up on each call, because Reopen replaces the room and references taken before it
// must not be used afterwards.
class CraftingRoomTest : public ::testing::Test {
protected:
    CraftingRoomTest() : game(Battle::AtHome{}) {}

    engine::di::Container& app() { return game.app(); }
    CraftingScene& Room() {
        CraftingScene* room = app().Resolve<EntryScenesParent>().InstantiatedScene();
        // Throws instead of returning null, so a test that runs on after the room has closed fails
        // with a clear message and does not crash.
        if (!room) throw std::runtime_error("the crafting room is not open");
        return *room;
    }
    CraftingDeskController& Desk() { return *Room().craftingDesk; }
    CraftBench& Bench() { return *Desk().craftBench; }
    // Searches the whole wheel, so the result may be a locked crystal or one that no slot shows at
    // the moment.
    CraftingCrystalView& Crystal(const std::string& id) {
        for (const auto& crystal : Desk().AllCrystals())
            if (crystal && crystal->CrystalId == id) return *crystal;
        throw std::runtime_error("no crystal " + id);
    }

    // Gives the player these crystals, with `last` as the last crystal, and opens the room afresh.
    void Reopen(std::initializer_list<const char*> owned, const std::string& last) {
        auto& factory = app().Resolve<wallet::MoneyFactory>();
        // Adds to what the player already holds and takes nothing away, so calling Reopen with an
        // empty list keeps the crystals from earlier calls.
        for (const char* crystal : owned) app().Resolve<wallet::IWallet>().Add(factory.Create(crystal, 1), "test");
        // The wallet and the last crystal are set before the room is spawned, because the room
        // decides on locks and on the wheel's starting turn while it opens.
        app().Resolve<crafting::ILastCrystalProvider>().SetLastCrystal(last);
        app().Resolve<EntryScenesParent>().SpawnCraftingScene();
        game.Step(2);
    }

    // The result does not say that the room accepted the tap: tapping a locked crystal also
    // returns true. Tests have to look at the bench to learn what happened.
    bool TapRoom(const std::string& name) {
        const bool tapped = app().Resolve<CraftingRoomDebugActions>().TapRoom(name);
        game.Step(6);  // down, three frames, up: the tap lands
        return tapped;
    }

    // Drops the depth and keeps the pixel position.
    glm::vec2 ScreenOf(const glm::vec3& world) { return glm::vec2(Room().sceneCamera->WorldToScreenPoint(world)); }

    Battle game;
};

// Checks the opening state as a whole: which crystals exist, which of them are locked, which are
// shown, and where the wheel stands.
TEST_F(CraftingRoomTest, HomeOpensTheRoomWithEveryCrystalOnTheWheelAndTheUnownedOnesLocked) {
    Reopen({"Bat", "Spider"}, "Bat");
    auto& desk = Desk();

    EXPECT_EQ(desk.AllCrystals().size(), 12u);
    ASSERT_EQ(desk.CraftingCrystals().size(), 2u);
    EXPECT_EQ(desk.CraftingCrystals()[0]->CrystalId, "Bat");  // creation order
    EXPECT_EQ(desk.CraftingCrystals()[1]->CrystalId, "Spider");

    int active = 0;
    for (const auto& crystal : desk.AllCrystals()) {
        const bool owned = crystal->CrystalId == "Bat" || crystal->CrystalId == "Spider";
        // The flag, the lock image and the collider have to agree. The collider is what a tap
        // hits, so a locked crystal cannot be picked even if later code forgets to check the flag.
        EXPECT_EQ(crystal->IsUnavailable(), !owned) << crystal->CrystalId;
        EXPECT_EQ(crystal->unavailableImage->activeSelf(), !owned) << crystal->CrystalId;
        EXPECT_EQ(crystal->col->enabled(), owned) << crystal->CrystalId;
        if (crystal->gameObject().activeSelf()) ++active;
    }
    EXPECT_EQ(active, 8);  // eight slots show twelve crystals

    // The wheel opens turned to the last crystal: it stands in the front slot, nearest the camera.
    auto& scroll = *desk.scroll;
    const glm::vec3 camera = Room().sceneCamera->transform().position();
    const CraftingCrystalView* nearest = nullptr;
    // Finds the front slot by distance from the camera among the visible crystals, so the check
    // does not depend on how slots are numbered.
    for (const auto& crystal : desk.AllCrystals())
        if (crystal->gameObject().activeSelf() &&
            (!nearest || glm::distance(crystal->transform().position(), camera) <
                             glm::distance(nearest->transform().position(), camera)))
            nearest = crystal.get();
    ASSERT_TRUE(nearest);
    EXPECT_EQ(nearest->CrystalId, "Bat");
    // A remainder of 0 means that the wheel rests exactly on a slot and not between two.
    EXPECT_FLOAT_EQ(std::fmod(scroll.CurrentRotation(), scroll.angleInBetween), 0.f);

    const auto state = CraftingStateJson(app());
    EXPECT_EQ(state["lastCrystal"], "Bat");
    EXPECT_EQ(state["owned"], (nlohmann::json{{"Bat", 1}, {"Spider", 1}}));
    EXPECT_EQ(state["onBench"], nullptr);
}

TEST_F(CraftingRoomTest, ATapPlacesACrystalATapAgainTakesItBackATapOnAnotherSwaps) {
    Reopen({"Bat", "Spider"}, "Bat");
    auto& bench = Bench();
    auto& glass = *Desk().craftGlass;

    // The tap itself takes six frames; the settling after it lets the item reach the bench and the
    // glass rise before anything is read.
    ASSERT_TRUE(TapRoom("Bat"));
    game.Step(kSettleFrames);
    EXPECT_EQ(bench.FirstCraftComponent(), "Bat");
    // The player taps only the crystal; its matching weapon part fills the second place on its
    // own.
    EXPECT_EQ(bench.SecondCraftComponent(), "BatWeapon");
    EXPECT_TRUE(bench.CanCraft());
    EXPECT_TRUE(glass.IsUp());
    EXPECT_EQ(CraftingStateJson(app())["onBench"], "Bat");

    ASSERT_TRUE(TapRoom("Spider"));  // swap: the bat goes back, the spider comes, the glass stays up
    game.Step(kSettleFrames);
    EXPECT_EQ(bench.FirstCraftComponent(), "Spider");
    EXPECT_EQ(bench.SecondCraftComponent(), "SpiderWeapon");
    EXPECT_TRUE(glass.IsUp());
    // While on the bench the animal model is not under its crystal, so a correct return has to
    // restore the parent as well as the position.
    EXPECT_EQ(Crystal("Bat").animalModel->transform().parent(), &Crystal("Bat").transform());

    ASSERT_TRUE(TapRoom("Spider"));  // the one on the bench: back to the wheel
    game.Step(kSettleFrames);
    EXPECT_FALSE(bench.IsFull());
    EXPECT_EQ(bench.FirstCraftComponent(), "");
    EXPECT_FALSE(glass.IsUp());
    EXPECT_TRUE(Desk().IsEnabledToInteractWithCrystal());
    // The ball has to be back at full size, otherwise the crystal would return to the wheel
    // shrunken.
    EXPECT_EQ(Crystal("Spider").ballModel->transform().localScale(), glm::vec3(1));
}

TEST_F(CraftingRoomTest, TapsWhileAnItemMovesAndTapsOnLockedCrystalsOrAnEmptyBenchDoNothing) {
    Reopen({"Bat", "Spider"}, "Bat");
    auto& bench = Bench();

    ASSERT_TRUE(TapRoom("CraftingArea"));  // nothing on the bench
    game.Step(kSettleFrames);
    EXPECT_FALSE(bench.IsCrafting());

    EXPECT_TRUE(TapRoom("Frog"));  // not owned: locked, it has no collider to hit...
    game.Step(kSettleFrames);
    EXPECT_FALSE(bench.IsFull());

    // Only the six frames of the tap pass here, so the bat is still moving when the next taps
    // arrive.
    ASSERT_TRUE(TapRoom("Bat"));
    // ...and while the bat is still on its way, another crystal and the crafting area are ignored.
    ASSERT_TRUE(TapRoom("Spider"));
    // The bench cannot craft until the item has arrived, which is why the tap on the crafting area
    // below has no effect.
    EXPECT_FALSE(bench.CanCraft());
    ASSERT_TRUE(TapRoom("CraftingArea"));
    game.Step(kSettleFrames);
    // The ignored taps are not kept for later: after everything has settled the bat is still there
    // and no crafting has begun.
    EXPECT_EQ(bench.FirstCraftComponent(), "Bat");
    EXPECT_FALSE(bench.IsCrafting());
}

// Follows one craft from start to end, reading the state at set frames after the tap: 75, then 60
// more, then 90 more. The numbers depend on the durations of the animations, so a change to those
// may need other counts here.
TEST_F(CraftingRoomTest, CraftingShowsTheCarThenStartsTheNextLevelWithIt) {
    Reopen({"Bat", "Spider"}, "Bat");
    int ended = 0;
    // The signal may be sent long after this line, so the counter has to live as long as the test
    // does.
    app().Resolve<engine::di::SignalBus>().Subscribe<flow::CraftingEnded>(std::function<void()>([&] { ++ended; }));
    auto& glow = *Bench().mergeGlassCraft;
    auto& cap = Bench().crystalAnimator->cap->transform();
    // Copied by value before the craft starts, to serve as the reference for measuring how far the
    // cap has opened.
    const glm::quat closed = cap.localRotation();

    ASSERT_TRUE(TapRoom("Spider"));
    game.Step(kSettleFrames);
    ASSERT_TRUE(TapRoom("CraftingArea"));
    ASSERT_TRUE(Bench().IsCrafting());
    game.Step(75);  // the glass is down and the glow runs
    EXPECT_FALSE(Desk().craftGlass->IsUp());
    // The glow is seen part of the way through, already below its starting value, while the end
    // signal has not been sent.
    EXPECT_LT(glow.Dissolve(), glow.startValue);
    EXPECT_EQ(ended, 0);
    game.Step(60);  // merged: the crafted weapon is handed back while the car turns on display
    // The result is available before crafting has ended, while the car is still on display.
    EXPECT_EQ(app().Resolve<crafting::ICraftedWeaponProvider>().LastCraftedWeapon().Id, "Spider");
    EXPECT_EQ(Room().gameObject().GetComponent<CraftedWeaponProviderView>()->LastCraftedWeapon().Id, "Spider");
    ASSERT_TRUE(Bench().ShowcasedModel());
    EXPECT_EQ(app().Resolve<crafting::ILastCrystalProvider>().LastCrystal(), "Spider");
    // The merge bursts out of the glass; the burst goes once played, and the glass's cap opens.
    auto bursts = [&] { return Bench().fxPoint->GetComponentsInChildren<engine::render::ParticleSystem>(); };
    // The lambda searches again on every call, because the burst is removed after it has played
    // and a stored pointer would dangle.
    ASSERT_EQ(bursts().size(), 1u);
    EXPECT_TRUE(bursts().front()->IsAlive());
    game.Step(90);
    EXPECT_TRUE(bursts().empty());
    // The inverse of the closed rotation times the current one leaves only the turn since the
    // start; its angle in degrees should match the opening amount to within half a degree.
    EXPECT_NEAR(glm::degrees(glm::angle(glm::inverse(closed) * cap.localRotation())),
                Bench().crystalAnimator->openAmount, 0.5f);

    auto& views = app().Resolve<spawning::CharacterViewsProvider>();
    // Waits for the player's car for up to 600 frames, so a level that never starts fails the
    // assertion below and does not loop forever.
    for (int i = 0; i < 600 && !views.Player(); ++i) game.Step();
    // Exactly one signal: a second one would mean that the next level had been asked for twice.
    EXPECT_EQ(ended, 1);
    ASSERT_TRUE(views.Player());
    EXPECT_EQ(views.Player()->Type(), cars::CarType::Spider);
    EXPECT_EQ(app().Resolve<EntryScenesParent>().InstantiatedScene(), nullptr);  // the room is gone
    EXPECT_TRUE(app().Resolve<crafting::PlayerCraftStatistic>().WasUsed("Spider"));
}

TEST_F(CraftingRoomTest, ACrystalWithoutAWeaponPartStaysOnTheWheelAndTheDeskStaysReady) {
    auto& weapons = app().Resolve<CraftingCrystalsSettings>().weapons;
    // The settings may be shared with later tests of this process: put them back whatever happens.
    struct Restore {
        // A reference to the live list next to a copy of it. The destructor puts the copy back,
        // and it also runs when a failed ASSERT leaves the test early.
        std::vector<std::string>& list;
        std::vector<std::string> kept;
        ~Restore() { list = kept; }
    } restore{weapons, weapons};
    // Has to happen before Reopen, so that the room is built without the bat's weapon part.
    std::erase(weapons, "Prefabs/Crafting/Weapons/BatWeapon");
    Reopen({"Bat", "Spider"}, "Bat");
    game.host.log.Clear();

    ASSERT_TRUE(TapRoom("Bat"));
    game.Step(kSettleFrames);
    EXPECT_TRUE(game.host.log.ContainsPart("The crystal Bat cannot go on the bench"));
    EXPECT_FALSE(Bench().IsFull());
    // The failed placement must not leave the desk locked, or no later tap would work; the spider
    // below proves it with a real tap.
    EXPECT_TRUE(Desk().IsEnabledToInteractWithCrystal());

    ASSERT_TRUE(TapRoom("Spider"));
    game.Step(kSettleFrames);
    EXPECT_EQ(Bench().FirstCraftComponent(), "Spider");
}

TEST_F(CraftingRoomTest, ALastCrystalOffTheWheelIsAnErrorLineAndTheRoomStillOpens) {
    game.host.log.Clear();
    // Nothing rejects the unknown name when it is stored, so the wheel has to cope with it while
    // the room opens.
    Reopen({"Bat"}, "Dragon");
    EXPECT_TRUE(game.host.log.Contains("The last crystal \"Dragon\" is not on the crystal wheel"));
    EXPECT_EQ(Desk().AllCrystals().size(), 12u);
    ASSERT_TRUE(TapRoom("Bat"));
    game.Step(kSettleFrames);
    EXPECT_EQ(Bench().FirstCraftComponent(), "Bat");
}

TEST_F(CraftingRoomTest, OnTheSecondVisitTheHandPointsAtTheCrystalThenAtItsPartAndNeverBlocksTheTaps) {
    // The hand depends on the level number, so the level is set before the room opens.
    app().Resolve<levels::ILevelProvider>().MoveTo(2);
    Reopen({"Bat"}, "Bat");
    game.Step(12);  // the hand comes a tenth of a second after the crystals
    auto& view = app().Resolve<TutorialView>();
    ASSERT_TRUE(view.HandObject());
    auto& hand = *view.HandObject()->GetComponent<engine::ui::RectTransform>();
    // The hand's position is in canvas units and the crystal's in screen pixels; the scale factor
    // converts one to the other. At a factor of 2, an anchored x of 100 is pixel 200.
    const float scale = view.gameObject().GetComponentInParent<engine::ui::Canvas>()->ScaleFactor();
    const glm::vec2 crystal = ScreenOf(tools::GameObjectExtensions::GetBounds(Crystal("Bat").gameObject()).center);
    EXPECT_NEAR(hand.anchoredPosition.x * scale, crystal.x, 1.f);
    EXPECT_NEAR(hand.anchoredPosition.y * scale, crystal.y, 1.f);

    // If the hand took part in input, it would swallow this tap, since it lies right over the
    // crystal.
    ASSERT_TRUE(TapRoom("Bat"));  // a tap right under the hand reaches the crystal
    game.Step(kSettleFrames);
    EXPECT_EQ(Bench().FirstCraftComponent(), "Bat");
    ASSERT_TRUE(view.HandObject()) << "the hand moved on to the weapon part";
    // Fetched again and not reused, because the hand for the next step need not be the same
    // object.
    auto& moved = *view.HandObject()->GetComponent<engine::ui::RectTransform>();
    // Checks only that the hand has clearly left the crystal; its exact new place is not tested.
    EXPECT_GT(glm::distance(moved.anchoredPosition * scale, crystal), 50.f);

    ASSERT_TRUE(TapRoom("CraftingArea"));
    EXPECT_TRUE(Bench().IsCrafting());
    EXPECT_FALSE(view.HandObject()) << "gone once crafting starts";
    EXPECT_FALSE(app().Resolve<TutorialSwipeView>().IsShown());
}

// The level number chooses the hint: none on level 1, the hand on level 2, and the swipe without a
// hand on level 3.
TEST_F(CraftingRoomTest, OtherVisitsShowNoHandAndTheThirdOffersTheSwipeUntilAnyDragEnds) {
    Reopen({"Bat"}, "Bat");  // the first visit
    game.Step(12);
    EXPECT_FALSE(app().Resolve<TutorialView>().HandObject());
    EXPECT_FALSE(app().Resolve<TutorialSwipeView>().IsShown());

    app().Resolve<levels::ILevelProvider>().MoveTo(3);
    // The empty list keeps the bat given at the first opening.
    Reopen({}, "Bat");
    game.Step(12);
    EXPECT_FALSE(app().Resolve<TutorialView>().HandObject());
    auto& swipe = app().Resolve<TutorialSwipeView>();
    EXPECT_TRUE(swipe.IsShown());
    // A drag that starts on the bench turns nothing, and still sends the hint away.
    engine::input::ScriptedFinger finger(game.host.engine->pointer());
    // Aims a little above the bench's origin, at a point away from the wheel.
    const glm::vec2 bench = ScreenOf(Bench().transform().position() + glm::vec3(0, 1, 0));
    finger.Press(bench);
    game.Step(2);
    finger.MoveTo(bench + glm::vec2(80, 0));
    game.Step(2);
    finger.Release();
    // Gives the hint time to fade; the alpha is checked as well, because a hint that counts as
    // hidden could still be drawn.
    game.Step(30);
    EXPECT_FALSE(swipe.IsShown());
    EXPECT_FLOAT_EQ(swipe.canvas->alpha, 0.f);
}

TEST_F(CraftingRoomTest, ATapOnAButtonOverACrystalIsTheButtonsAndLeavesTheCrystalAlone) {
    Reopen({"Bat"}, "Bat");
    // The crafting window's settings button moved over the bat crystal.
    auto* window = game.host.world().FindObjectOfType<ui::CraftingWindow>();
    ASSERT_TRUE(window);
    auto& button = window->transform().Find("Settings")->gameObject();
    auto& rect = *button.GetComponent<engine::ui::RectTransform>();
    // Uses the centre of the collider, since that is the area a tap has to hit, and not the origin
    // of the crystal.
    const glm::vec2 crystal = ScreenOf(Crystal("Bat").col->transform().TransformPoint(Crystal("Bat").col->center()));
    const auto parent = engine::ui::UiLayout::Resolve(button.transform().parent()->gameObject());
    const engine::core::Rect at = engine::ui::UiLayout::Resolve(button).ScreenRect();
    const glm::vec2 centre(at.x + at.width / 2, at.y + at.height / 2);
    // Moves the button by the difference between the two points, both converted into the parent's
    // space, so its own anchors and pivot do not matter. If the crystal lies at (300, 200) there
    // and the button's centre at (100, 50), the button moves by (200, 150).
    rect.anchoredPosition += *parent.ScreenToLocal(crystal) - *parent.ScreenToLocal(centre);
    game.Step();
    auto& ui = engine::ui::UiSystem::Of(*game.host.engine);
    // Confirms that the button really covers the crystal. Without this check a misplaced button
    // could let the test say nothing about taps that pass through.
    ASSERT_EQ(ui.Raycast(crystal).object, &button);

    ASSERT_TRUE(TapRoom("Bat"));  // the finger lands on the button, right over the crystal
    game.Step(kSettleFrames);
    EXPECT_FALSE(Bench().IsFull()) << "the tap went through the button to the crystal";
    EXPECT_TRUE(Desk().IsEnabledToInteractWithCrystal());
    // The other half of the rule: the tap is not simply lost, it reaches the button.
    EXPECT_TRUE(game.host.world().FindObjectOfType<ui::SettingsWindow>()) << "the button got its click";
}

TEST_F(CraftingRoomTest, EveryCrystalShowsTheLevelAfterTheOneGrantingItUnderItsStand) {
    Reopen({"Bat"}, "Bat");
    game.Step();  // the labels follow their crystals after the updates
    struct Case {
        const char* crystal;
        const char* label;  // granted by level: 1, 4 (Meadow_2), 8 (Meadow_6), 25 (Volcano_4)
    };
    for (const Case& c : {Case{"Bat", "Lv 2"}, Case{"Spider", "Lv 5"}, Case{"Tiger", "Lv 9"}, Case{"Siren", "Lv 28"}}) {
        SCOPED_TRACE(c.crystal);
        auto& label = *Crystal(c.crystal).levelLabel;
        EXPECT_EQ(label.textPlaceholder->GetText(), c.label);
        // The text is checked even for crystals that no slot shows; the position only makes sense
        // for those on display.
        if (!Crystal(c.crystal).gameObject().activeInHierarchy()) continue;
        // Drawn where the room's camera sees the point under the stand, whatever the wheel's turn.
        const auto tag = engine::ui::UiLayout::Resolve(label.transform().parent()->gameObject());
        // The point in the room that the label follows, kept as a child of the crystal and so
        // carried along as the wheel turns.
        auto& anchor = *Crystal(c.crystal).gameObject().GetComponentInChildren<RoomAnchoredLabel>()->anchor;
        EXPECT_LT(glm::distance(tag.ScreenPivot(), ScreenOf(anchor.transform().position())), 1.f);
        // Screen y grows upwards, so a smaller value is lower on the screen.
        EXPECT_LT(tag.ScreenPivot().y, ScreenOf(Crystal(c.crystal).transform().position()).y) << "under the stand";
    }
}

TEST_F(CraftingRoomTest, ACrystalNoLevelGrantsHasNoLabelAndCanStillBeCrafted) {
    // A reference into the game's own level settings, so the change below reaches the look-ups the
    // room makes.
    auto& table = app().Resolve<levels::LevelsSettingsConfig>().LevelWeaponConfig->LevelsWeapons;
    struct Restore {
        std::vector<levels::LevelWeapon>& list;
        std::vector<levels::LevelWeapon> kept;
        ~Restore() { list = kept; }
    } restore{table, table};
    // Removes all the bat's records, since a single one left would still give it a level and a
    // label.
    std::erase_if(table, [](const levels::LevelWeapon& record) { return record.ReceivedItemId == "Bat"; });
    Reopen({"Bat"}, "Bat");

    EXPECT_FALSE(Crystal("Bat").levelLabel->gameObject().activeInHierarchy());
    // Asks only about the label's own switch, because the spider itself may be out of view on the
    // wheel, which would make it inactive in the hierarchy.
    EXPECT_TRUE(Crystal("Spider").levelLabel->gameObject().activeSelf());
    // The label is only information: a crystal without a granting level still goes on the bench
    // with its part.
    ASSERT_TRUE(TapRoom("Bat"));
    game.Step(kSettleFrames);
    EXPECT_EQ(Bench().FirstCraftComponent(), "Bat");
    EXPECT_TRUE(Bench().CanCraft());
}

TEST_F(CraftingRoomTest, TheRoomComesAliveTheDoorsSwingOpenAndTheAnimalsBobOutOfStep) {
    Reopen({"Bat"}, "Bat");
    auto* doors = Room().gameObject().GetComponentInChildren<DoorAnimator>();
    ASSERT_TRUE(doors);
    // Taken by value as the starting pose; both swings are measured from here.
    const glm::quat left = doors->leftDoor->transform().localRotation();
    const glm::quat right = doors->rightDoor->transform().localRotation();
    game.Step(90);  // longer than the swing
    // Turns a rotation into a signed angle. The angle alone has no direction, so the sign comes
    // from the axis: a turn of -90 degrees about y may be held as 90 about the downward axis, and
    // the negative y of that axis gives -90 back.
    auto yaw = [](const glm::quat& from, const glm::quat& to) {
        const glm::quat turn = glm::inverse(from) * to;
        return glm::degrees(glm::angle(turn)) * (glm::axis(turn).y < 0 ? -1.f : 1.f);
    };
    // The doors turn by the same amount in opposite directions, so a mix-up of left and right
    // fails here.
    EXPECT_NEAR(yaw(left, doors->leftDoor->transform().localRotation()), -doors->rotationAngle, 0.5f);
    EXPECT_NEAR(yaw(right, doors->rightDoor->transform().localRotation()), doors->rotationAngle, 0.5f);

    // Every crystal's animal bobs, each starting after its own delay and at its own pace.
    std::vector<float> delays, durations;
    for (const auto& crystal : Desk().AllCrystals()) {
        auto* starter = crystal->gameObject().GetComponent<TweenAnimationsRandomStarter>();
        // The conditions are tested from left to right, so a missing component or an empty list
        // fails before it is used.
        ASSERT_TRUE(starter && starter->animations.size() == 1u && starter->animations[0]) << crystal->CrystalId;
        TweenAnimation& bob = *starter->animations[0];
        if (!crystal->gameObject().activeInHierarchy()) continue;  // starts when the wheel shows it
        EXPECT_TRUE(bob.Playing().IsPlaying()) << crystal->CrystalId;
        EXPECT_GE(bob.delay, 0.f);
        EXPECT_LE(bob.delay, TweenAnimationsRandomStarter::kMaxDelay);
        delays.push_back(bob.delay);
        durations.push_back(bob.duration);
    }
    // The eight visible crystals must all have been counted; with fewer entries the comparisons
    // below would prove little.
    ASSERT_GE(delays.size(), 8u);
    std::sort(delays.begin(), delays.end());
    std::sort(durations.begin(), durations.end());
    // After sorting, equal delays would stand next to each other, so finding no adjacent pair
    // means that all of them differ.
    EXPECT_EQ(std::adjacent_find(delays.begin(), delays.end()), delays.end()) << "two animals bob in step";
    // Asks only that the durations are not all the same, which is less than what is asked of the
    // delays.
    EXPECT_LT(durations.front(), durations.back());
}

// Adds a scripted drag to the room fixture, along with the angle the wheel had while still held,
// which can no longer be read once the finger is up.
class CraftingWheelTest : public CraftingRoomTest {
protected:
    // A drag from `from` by `pixels` across the screen, released after settling.
    void Drag(glm::vec2 from, float pixels) {
        engine::input::ScriptedFinger finger(game.host.engine->pointer());
        finger.Press(from);
        game.Step(2);
        // Moves in ten equal parts, one per frame: a drag of 90 pixels passes 9, 18 and so on up
        // to 90, so the wheel sees a movement and not a jump.
        for (int i = 1; i <= 10; ++i) {
            finger.MoveTo(from + glm::vec2(pixels * static_cast<float>(i) / 10.f, 0));
            game.Step();
        }
        game.Step(20);
        // Has to be read before the release, since letting go starts the turn towards a slot.
        rotationBeforeRelease = Desk().scroll->CurrentRotation();
        finger.Release();
        game.Step(kSettleFrames);
    }
    // A point slightly above the wheel's centre and well out towards its edge, chosen in room
    // space and then converted to pixels.
    glm::vec2 OnTheWheel() { return ScreenOf(Desk().scroll->transform().position() + glm::vec3(0, 0.3f, -2.9f)); }

    float rotationBeforeRelease = 0;
};

TEST_F(CraftingWheelTest, FromTheSecondLevelOnADragTurnsTheWheelWhichSettlesOnASlot) {
    // Dragging is not available on level 1, so the level has to change before the room opens.
    app().Resolve<levels::ILevelProvider>().MoveTo(2);
    Reopen({"Bat"}, "Bat");
    auto& scroll = *Desk().scroll;
    const float start = scroll.CurrentRotation();

    Drag(OnTheWheel(), 90);

    EXPECT_GT(std::abs(rotationBeforeRelease - start), 1.f);
    // Shows that the wheel follows the finger freely while held; otherwise the settling afterwards
    // would prove nothing.
    EXPECT_NE(std::fmod(rotationBeforeRelease, scroll.angleInBetween), 0.f);  // between slots while held
    const float settled = scroll.CurrentRotation();
    EXPECT_FLOAT_EQ(std::fmod(settled, scroll.angleInBetween), 0.f);
    EXPECT_NE(settled, start);
    // The wheel goes to the nearest slot, so it moves by at most half the gap, with a small
    // allowance for rounding. With slots 45 degrees apart, a wheel let go at 50 would go to 45 and
    // one at 70 to 90.
    EXPECT_LE(std::abs(settled - rotationBeforeRelease), scroll.angleInBetween / 2 + 1e-3f);
    int active = 0;
    for (const auto& crystal : Desk().AllCrystals()) active += crystal->gameObject().activeSelf() ? 1 : 0;
    // Turning changes which crystals are shown but not how many.
    EXPECT_EQ(active, 8);
}

// Two separate reasons for the wheel to stay still: the level does not allow dragging yet, or the
// drag begins outside the wheel. The second half runs on level 2, so only the starting point can
// explain the result.
TEST_F(CraftingWheelTest, OnTheFirstLevelOrFromOffTheWheelADragTurnsNothing) {
    Reopen({"Bat"}, "Bat");  // level 1
    const float start = Desk().scroll->CurrentRotation();
    Drag(OnTheWheel(), 90);
    EXPECT_EQ(Desk().scroll->CurrentRotation(), start);

    app().Resolve<levels::ILevelProvider>().MoveTo(2);
    Reopen({}, "Bat");
    // Read again because Reopen has built another wheel.
    const float again = Desk().scroll->CurrentRotation();
    // The same distance as the drag that does turn the wheel in the test above, so only the place
    // where it starts differs.
    Drag(ScreenOf(Bench().transform().position() + glm::vec3(0, 1, 0)), 90);  // starts on the bench
    EXPECT_EQ(Desk().scroll->CurrentRotation(), again);
}

}  // namespace
}  // namespace gb::craftingroom::test
