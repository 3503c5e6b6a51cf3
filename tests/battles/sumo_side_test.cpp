/*
 * Exercises the pieces around a sumo bout one by one, then plays a whole bout. The first four
 * tests build an emoji spawner, clock, rating bar or sound manager directly under test objects and
 * drive it with simulated time. The last goes in from the sandbox, taps at a fixed rate and
 * returns. Spawner and clock are also reached through a static Instance, so those tests depend on
 * which object is registered there.
 */
#include <set>

#include "battles/bout/emoji_spawner.h"
#include "battles/sumo/sumo_clock.h"
#include "battles/sumo/sumo_health_bar.h"
#include "battles/sumo/sumo_mode_controller.h"
#include "battles/sumo/sumo_sound_manager.h"
#include "content/bouts/tap_bar_sumo.h"
#include "content/characters/opponents.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/prefs/prefs.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "support/hub_test.h"

namespace brawn {
namespace {

class SumoSideTest : public HubTest {
protected:
    GameObject& root = CreateObject("Bout");
};

TEST_F(SumoSideTest, EmojisFollowTheLeadAndStopWithTheBout) {
    EmojiSpawner& spawner = AddEmojiSpawner(root);
    spawner.player = root.AddChild("Player", {3, 0, 0});
    spawner.opponent = root.AddChild("Boss", {-3, 0, 0});
    // The opponent leads first, then the player. Happy faces belong on the leader's side: with
    // playerLeads false they rise at negative x, by the boss, and the others at positive x, by the
    // player.
    for (const bool playerLeads : {false, true}) {
        for (int step = 0; step < 120; ++step, Tick()) spawner.SpawnEmoji(playerLeads);
        // Two seconds of two streams, which being told the same again did not restart.
        EXPECT_THAT(spawner.Owner().ChildCount(), testing::AllOf(testing::Ge(8), testing::Le(14)));
        for (const GameObject* emoji : spawner.Owner().Children()) {
            const bool happy = emoji->name == "emoji_happy" || emoji->name == "emoji_laughing";
            EXPECT_EQ(emoji->Position().x > 0, happy == playerLeads);
        }
        // The spawning has to be cancelled before the wait, or fresh emojis would keep the count
        // above zero. Those already out are gone within 4.1 seconds, which leaves the next pass an
        // empty spawner.
        spawner.CancelInvokes();
        RunFor(4.1f);
        EXPECT_EQ(spawner.Owner().ChildCount(), 0);
    }

    // A second spawner gives way to the first. It is held by Ref because it is destroyed during
    // the wait, and the Ref then tests false.
    const Ref<EmojiSpawner> second = AddEmojiSpawner(root);
    RunFor(4.1f);
    EXPECT_FALSE(second);
    EXPECT_EQ(&*EmojiSpawner::Instance, &spawner);
}

TEST_F(SumoSideTest, TheClockFillsUntilItIsReset) {
    BoutClock& clock = sumo::AddClock(root, {});
    clock.Run(10);
    RunFor(4);
    // Four of ten seconds have run, so the fill stands at 4 / 10 = 0.4.
    EXPECT_NEAR(clock.clockFill->FillAmount(), 0.4f, 0.01f);
    sumo::Clock::Instance->ResetClock();
    RunFor(1);
    EXPECT_EQ(clock.clockFill->FillAmount(), 0);
}

TEST_F(SumoSideTest, TheOpponentIsRatedByLeagueLevel) {
    // The rows sit on the edges of the bands: 0, 1 to 5, 6 to 8, and 9 to 10, each worth another
    // quarter of the bar.
    const std::tuple<int, const char*, float> rows[]{{0, "WEAK", 0.25f}, {1, "NOOB", 0.5f}, {5, "NOOB", 0.5f},
                                                     {6, "PRO", 0.75f},  {8, "PRO", 0.75f}, {9, "HACKER", 1},
                                                     {10, "HACKER", 1}};
    SumoHealthBar& bar = *Instantiate({"Hud", [](GameObject& hud) { AddSumoHealthBar(hud, {}); }})
                              .GetInChildren<SumoHealthBar>();
    for (const auto& [level, name, fill] : rows) {
        bar.Rate(level);
        EXPECT_EQ(bar.ratingText->text, name) << level;
        EXPECT_EQ(bar.uperFillBar->FillAmount(), fill) << level;
    }
    std::set<std::string> beyond;
    for (int level = 11; level < 40; ++level) {
        bar.Rate(level);
        beyond.insert(bar.ratingText->text);
    }
    // Above level 10 both names must turn up among the 29 levels, and no other. The set is sorted,
    // so the order here is alphabetical.
    EXPECT_THAT(beyond, testing::ElementsAre("NOOB", "PRO"));
}

TEST_F(SumoSideTest, PushesShareAGuardAndEachSwitchSilencesItsOwn) {
    SumoSoundManager& sounds = AddSumoSoundManager(root);
    const auto& heard = sounds.Owner().Child(0).Get<AudioSource>()->Voices();
    sounds.SimplePushSound();
    sounds.PushSound();
    EXPECT_EQ(heard.size(), 1u);
    // The first shove has died away by 1.4 seconds, yet the guard still refuses the next, so
    // nothing is heard. At 1.6 seconds a shove passes again, and with the four other sounds that
    // makes five voices.
    RunFor(1.4f);
    sounds.SimplePushSound();
    EXPECT_EQ(heard.size(), 0u);
    RunFor(0.2f);
    sounds.PushSound();
    sounds.ClashSound();
    sounds.WinSound();
    sounds.LoseSound();
    sounds.RewardSound();
    EXPECT_EQ(heard.size(), 5u);

    // Music off leaves the shoves and cheers to be heard; sounds off leaves the music.
    for (const bool musicOn : {false, true}) {
        Prefs::SetInt("MusicEnabled", musicOn);
        config.soundfx = !musicOn;
        SumoSoundManager& half = AddSumoSoundManager(root);
        half.PlayMusic({"sounds/music_duel.wav"});
        half.WinSound();
        EXPECT_EQ(half.Owner().Get<AudioSource>()->IsPlaying(), musicOn);
        EXPECT_EQ(half.Owner().Child(0).Get<AudioSource>()->IsPlaying(), !musicOn);
    }
}

TEST_F(SumoSideTest, TheTapBarSumoIsWonByFastTapsLostBySlowOnesAndLeadsBack) {
    config.sumoStages = {Floor("Ring")};
    config.bosses = HeavyBosses();
    for (const auto& [tapsPerSecond, wins] : {std::pair{6, true}, {2, false}}) {
        EnterSandbox();
        OpenTapBarSumo();
        Tick(2);
        const Ref<SumoModeController> sumo = Camera::Main()->Owner().GetInParent<SumoModeController>();
        ASSERT_TRUE(sumo);
        EXPECT_FALSE(Vexa::player);
        RunFor(1);
        EXPECT_EQ(sumo->mainLerpFactor, 0.5f);

        sumo->StartButton();
        // Both rates fill the same 15 seconds: 6 a second is 90 taps 10 ticks apart, 2 a second is
        // 30 taps 30 ticks apart, 900 ticks either way.
        for (int tap = 0; tap < 15 * tapsPerSecond; ++tap, Tick(60 / tapsPerSecond)) sumo->ReleaseTapKey();
        EXPECT_TRUE(sumo->endPanel->IsActive());
        EXPECT_EQ(sumo->fightersParent->Position().x > 0, wins);
        EXPECT_EQ(sumo->OpponentController->IsInState("Fall"), wins);
        EXPECT_EQ(sumo->playerController->IsInState("Fall"), !wins);

        sumo->BackToSandbox();
        FinishFade();
        EXPECT_FALSE(sumo);
        EXPECT_TRUE(Vexa::player);
        EXPECT_TRUE(Camera::Main());
    }
}

}  // namespace
}  // namespace brawn
