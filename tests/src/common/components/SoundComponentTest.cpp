/*
 * Plays music, effects and words through the sound component and checks what the mixer sounds and
 * which events come out. The fixture collects the events by name in the order they arrive; tests
 * that check in stages empty that list in between. Music, effects and words follow different rules
 * about replacing, blocking and overlapping, and the cases pin these down one by one.
 */
#include "Test.h"

#include "common/components/SoundComponent.h"
#include "runtime/media/Mixer.h"

namespace pelinor {
namespace {

using S = SoundComponent;

class Sound : public AppTest {
protected:
    Sound()
    {
        enter();
        for (const auto event : {S::EFFECT_SOUND_COMPLETE, S::WORD_SOUND_AUDIBLE,
                                 S::WORD_SOUND_COMPLETE, S::WORD_SOUND_FAIL})
            rootOwner().listen(sound(), event, [this, event] { events << event.name.data(); });
        advance(0.2s); // The player's warm-up is over.
        // Whatever the warm-up played must not show up in the tests' own lists.
        sounds.clear();
    }

    // Reads the first voice, so it means something only while a single one is sounding.
    static float volumeOfOnlyVoice() { return mixer().voices().at(0)->volume; }

    QStringList events;
};

TEST_F(Sound, MusicLoopsWithoutAGapAndIsNotRestarted)
{
    sound().playBgm(S::BGM_BOSSGAME);
    advance(1s);
    const Mixer::Waveform firstTime = mixer().waveform();
    // Two silent mixers would also compare equal, so the first waveform must hold something.
    ASSERT_NE(firstTime, Mixer::Waveform());
    sound().playBgm(S::BGM_BOSSGAME);
    // One full length later the loop is back at the same spot, 1s into the track. A restart or a
    // gap would shift it and change the waveform.
    advance(25.6s); // The track's length.
    EXPECT_TRUE(mixer().waveform() == firstTime);
    EXPECT_EQ(sounds, QStringList{S::BGM_BOSSGAME});
}

TEST_F(Sound, TheCourseTrackIsTheGroupsOwnOnlyWhenItIsStored)
{
    data().courseGroupObj = *Xml::parse("<g><groupBGM>bgm/own.mp3</groupBGM></g>");
    // The group names a track, but its file isn't there yet, so the basic music stands in.
    EXPECT_EQ(S::BGM_COURSE(), S::BGM_BASIC);
    writeFile("bgm/own.mp3", harness::fixture("media/word.mp3"));
    sound().playBgm(S::BGM_COURSE());
    advance(5s);
    EXPECT_EQ(sounding(), QStringList{"file://" + pathOf("bgm/own.mp3")});
}

TEST_F(Sound, EffectsReplaceJinglesBlockAndGameEffectsOverlap)
{
    sound().playEffect(S::EFFECT_GO);
    sound().playEffect(S::EFFECT_WRONG);
    sound().playEffectClear(S::EFFECT_LEVELUP);
    sound().playEffectClear(S::EFFECT_CLEAR_DAY);
    sound().playGameEffect(S::EFFECT_CRUSHER);
    sound().playGameEffect(S::EFFECT_CRUSHER);
    // A second effect replaces the first, a second jingle is dropped while the first still sounds,
    // and game effects simply add up.
    EXPECT_EQ(sounding(), (QStringList{S::EFFECT_WRONG, S::EFFECT_LEVELUP, S::EFFECT_CRUSHER,
                                       S::EFFECT_CRUSHER}));
    advance(4s);
    EXPECT_EQ(events, QStringList{"EFFECT_SOUND_COMPLETE"});
    EXPECT_FALSE(clock.alarm) << "A silent mixer doesn't tick";
}

TEST_F(Sound, AWordIsAudibleUnlessAnEffectCoversIt)
{
    sound().playWord("/a.mp3");
    advance(1s);
    EXPECT_EQ(std::exchange(events, {}),
              (QStringList{"WORD_SOUND_AUDIBLE", "WORD_SOUND_COMPLETE"}));

    sound().playEffect(S::EFFECT_SCORE);
    sound().playWord("/a.mp3");
    advance(1s);
    EXPECT_EQ(events, QStringList{"WORD_SOUND_COMPLETE"});
}

TEST_F(Sound, AWordPlaysWhileItIsStillComingAndListensForItsOnsetOnceItHasCome)
{
    harness::HttpResponse coming = harness::fixture("media/word.mp3");
    coming.isTrickled = true;
    // Just over half the body, so two pieces deliver all of it whatever its size.
    coming.piece = coming.body.size() / 2 + 1;
    service.on("a.mp3", coming);
    sound().playWord("a.mp3");
    settle();
    service.trickle();
    advance(200ms);
    EXPECT_TRUE(
        std::ranges::any_of(mixer().waveform(), [](float sample) { return sample > 0.02; }));
    // The word can already be heard, but its onset is announced only after the rest has come.
    EXPECT_EQ(events, QStringList());

    service.trickle();
    advance(1s);
    EXPECT_EQ(events, (QStringList{"WORD_SOUND_AUDIBLE", "WORD_SOUND_COMPLETE"}));
}

TEST_F(Sound, AMissingWordFailsAtOnceAndOneThatIsNoMp3HalfASecondLater)
{
    for (const char* path : {"/missing.mp3", "file:///http/a.mp3"}) {
        sound().playWord(path);
        // No time is advanced here: these failures must not wait for the half second that the
        // broken file below takes.
        settle();
        EXPECT_EQ(std::exchange(events, {}), QStringList{"WORD_SOUND_FAIL"}) << path;
    }
    service.on("a.mp3", "this is not a sound");
    sound().playWord("a.mp3");
    advance(499ms);
    EXPECT_EQ(events, QStringList());
    advance(1ms);
    EXPECT_EQ(events, QStringList{"WORD_SOUND_FAIL"});
}

TEST_F(Sound, TheBackgroundHoldsTheWordAndNewMusicAndKeepsSettingsThatArrive)
{
    sound().playWord("a.mp3");
    advance(0.4s);
    minimise();
    // Music and volumes that are set in the background take effect only on return; until then
    // nothing sounds and the stored volume stays 0.
    sound().playBgm(S::BGM_BASIC);
    sound().setVolumes(30, 40);
    advance(5s);
    EXPECT_EQ(sounding(), QStringList());
    EXPECT_EQ(data().soundVolume, 0);

    restore();
    advance(0.3s);
    // The word was stopped 0.4s in and finishes within 0.3s, so it went on from where it was held.
    // That leaves the music as the only voice, at 30 of 100.
    EXPECT_EQ(events.last(), "WORD_SOUND_COMPLETE");
    EXPECT_EQ(sounding(), QStringList{S::BGM_BASIC});
    EXPECT_FLOAT_EQ(volumeOfOnlyVoice(), 0.3f);
    EXPECT_EQ(data().soundVolume, 40);
}

} // namespace
} // namespace pelinor
