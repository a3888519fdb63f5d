/*
 * Drives the settings window by tapping the running game's UI and checks that toggles,
 * SettingsChanged signals, stored preferences and mixer levels agree. The fixture boots a game on
 * a temporary folder of its own and gathers the signals from the bus, while OpenSettings brings
 * the window up for the tests that need it. The last two tests leave the window aside and follow
 * the tap sound and the change of theme between home and battle.
 */
#include <gmock/gmock.h>

#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/TypeName.h"
#include "engine/ui/Toggle.h"
#include "game/signals/LevelCompleting.h"
#include "game/sound/SettingsChanged.h"
#include "game/sound/SoundGame.h"
#include "game/ui/CraftingWindow.h"
#include "game/ui/SettingsWindow.h"
#include "support/TempDir.h"

namespace gb::sound::testing {
namespace {

using engine::audio::AudioMixer;

class SoundSettingsWindowTest : public ::testing::Test {
protected:
    // Subscribing after the boot keeps signals fired during start-up out of changes.
    SoundSettingsWindowTest() : game(data.path()) {
        game.bus().Subscribe<SettingsChanged>(
            std::function<void(const SettingsChanged&)>([this](const SettingsChanged& s) { changes.push_back(s); }));
    }
    // Names come in the builder's order and the tests compare whole lists, so the order of the
    // windows is checked too.
    std::vector<std::string> Windows() {
        std::vector<std::string> names;
        for (auto& window : game.builder().CurrentWindows()) names.push_back(DynamicTypeName(*window));
        return names;
    }
    // Gives null both when the path finds nothing and when the object found has no Toggle.
    engine::ui::Toggle* ToggleAt(const std::string& path) {
        auto* object = game.app().Resolve<ui::UiTapper>().Find(path);
        return object ? object->GetComponent<engine::ui::Toggle>() : nullptr;
    }
    // Returns void because the ASSERT macros can only be used in functions that return nothing.
    void OpenSettings() {
        ASSERT_TRUE(game.Tap("CraftingWindow/Settings"));
        game.StepSeconds(0.5f);
        ASSERT_EQ(Windows(), (std::vector<std::string>{"CraftingWindow", "SettingsWindow"}));
    }

    // Declared before game, whose constructor needs the path, and so destroyed after it.
    test::TempDir data;
    SoundGame game;
    std::vector<SettingsChanged> changes;
};

TEST_F(SoundSettingsWindowTest, TheCraftingWindowsSettingsButtonOpensTheSettingsOnce) {
    OpenSettings();
    // This tap is expected to succeed and yet open nothing; the unchanged window list is what
    // shows that.
    ASSERT_TRUE(game.Tap("CraftingWindow/Settings")) << "the button is under the settings window's dim";
    EXPECT_EQ(Windows(), (std::vector<std::string>{"CraftingWindow", "SettingsWindow"}));
    ASSERT_TRUE(game.Tap("SettingsWindow/Close"));
    game.StepSeconds(0.5f);
    EXPECT_EQ(Windows(), (std::vector<std::string>{"CraftingWindow"}));
}

// A toggle that is on means a feature that is off, so the first tap must give isOn() true, a
// signal with state false and the stored text "False", and the second tap the reverse of all
// three.
TEST_F(SoundSettingsWindowTest, TappingAnInvertedToggleSwitchesItsFeatureOffAndBackOn) {
    OpenSettings();
    struct Case {
        const char* path;
        SettingsType type;
        std::string key;
    };
    const Case cases[] = {{"SettingsWindow/Panel/Sound", SettingsType::Sound, "local:sound"},
                          {"SettingsWindow/Panel/Music", SettingsType::Music, "local:music"},
                          {"SettingsWindow/Panel/Vibration", SettingsType::Vibration, "local:vibrations"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        auto* toggle = ToggleAt(c.path);
        ASSERT_NE(toggle, nullptr);
        EXPECT_FALSE(toggle->isOn()) << "inverted: off while the feature is on";
        // Emptied for each case, so that entries 0 and 1 belong to this toggle's two taps.
        changes.clear();

        ASSERT_TRUE(game.Tap(c.path));
        game.Step();
        EXPECT_TRUE(toggle->isOn());
        ASSERT_EQ(changes.size(), 1u);
        EXPECT_EQ(changes[0].type, c.type);
        EXPECT_FALSE(changes[0].state);
        EXPECT_EQ(SoundGame::StoredPreferences(data.path()).value(c.key, ""), "False");

        ASSERT_TRUE(game.Tap(c.path));
        game.Step();
        EXPECT_FALSE(toggle->isOn());
        ASSERT_EQ(changes.size(), 2u);
        EXPECT_TRUE(changes[1].state);
        EXPECT_EQ(SoundGame::StoredPreferences(data.path()).value(c.key, ""), "True");
    }
}

// Only the sound group may fall to MinVolume; the music level is read as well to show that the two
// are separate.
TEST_F(SoundSettingsWindowTest, TheSoundToggleSilencesTheSoundGroup) {
    OpenSettings();
    ASSERT_TRUE(game.Tap("SettingsWindow/Panel/Sound"));
    EXPECT_FLOAT_EQ(game.MixerLevel(AudioMixer::kSound), Sounds::MinVolume);
    EXPECT_FALSE(game.sounds().SoundsEnabled());
    EXPECT_GT(game.MixerLevel(AudioMixer::kMusic), Sounds::MinVolume) << "music is a switch of its own";
}

// The switch is set before the window opens and nothing is tapped in it, so the toggle can only
// have its state from the switch: music off shows as on.
TEST_F(SoundSettingsWindowTest, ATogglesStartingStateFollowsTheStoredSwitch) {
    game.sounds().SetMusicEnabled(false);
    OpenSettings();
    EXPECT_TRUE(ToggleAt("SettingsWindow/Panel/Music")->isOn());
    EXPECT_FALSE(ToggleAt("SettingsWindow/Panel/Sound")->isOn());
}

// Only the crafting window is closed by hand; the settings window has to go with it within 60
// frames.
TEST_F(SoundSettingsWindowTest, ClosingTheCraftingWindowClosesTheSettings) {
    OpenSettings();
    game.builder().FindWindow<ui::CraftingWindow>()->Close();
    game.StepSeconds(1);
    EXPECT_TRUE(Windows().empty());
}

TEST_F(SoundSettingsWindowTest, ButtonsTap) {
    // Counted beforehand, so sounds played during start-up do not matter.
    const int played = game.view().Played();
    ASSERT_TRUE(game.Tap("CraftingWindow/Settings"));
    EXPECT_EQ(game.view().Played(), played + 1);
}

TEST_F(SoundSettingsWindowTest, TheHomeThemeGivesWayToTheBattleThemeAndComesBack) {
    auto home = engine::audio::AudioClip::Load("Audio/Theme");
    auto battle = engine::audio::AudioClip::Load("Audio/BattleTheme");
    EXPECT_EQ(game.soundsImpl().CurrentTheme(), home);

    ASSERT_TRUE(game.Tap("CraftingWindow/Start"));
    game.StepSeconds(1);
    EXPECT_EQ(game.soundsImpl().CurrentTheme(), battle);
    // Taken one second into the battle; the loop below then allows up to 20 rounds of half a
    // second and stops as soon as four more sounds have played.
    const int played = game.view().Played();
    // The countdown's steps follow its own waits, which a loaded machine may stretch: allow it time.
    for (int i = 0; i < 20 && game.view().Played() < played + 4; ++i) game.StepSeconds(0.5f);
    EXPECT_GE(game.view().Played(), played + 4) << "the countdown ticks three times and sounds the start";

    // The end of the level is signalled by hand instead of being fought out; the steps after it
    // give the completed window time to appear before its button is tapped.
    game.bus().Fire(flow::LevelCompleting{});
    game.StepSeconds(8);
    ASSERT_TRUE(game.Tap("LevelCompletedWindow/Next"));
    game.StepSeconds(3);
    EXPECT_EQ(game.soundsImpl().CurrentTheme(), home);
}

}  // namespace
}  // namespace gb::sound::testing
