// The app's sound: one channel each for music, effects, jingles and the spoken word, and free
// playbacks for game effects.
#pragma once

#include "runtime/core/Singleton.h"
#include "runtime/media/Playback.h"

namespace pelinor {

class SoundComponent : public Object, public Singleton<SoundComponent> {
public:
    static constexpr auto BGM_BASIC = "sound/bgm_basic.mp3";
    static constexpr auto BGM_MINIGAME = "sound/bgm_minigame.mp3";
    static constexpr auto BGM_BOSSGAME = "sound/bgm_bossgame.mp3";
    static constexpr auto SOUND_BUTTON = "sound/button_basic.mp3";
    static constexpr auto EFFECT_POPUP = "sound/pop_basic.mp3";
    static constexpr auto EFFECT_READY = "sound/effect_ready.mp3";
    static constexpr auto EFFECT_GO = "sound/effect_go.mp3";
    static constexpr auto EFFECT_CORRECT = "sound/effect_correct.mp3";
    static constexpr auto EFFECT_WRONG = "sound/effect_wrong.mp3";
    static constexpr auto EFFECT_CLEAR_DAY = "sound/pop_dayclear.mp3";
    static constexpr auto EFFECT_CLEAR_BOSS = "sound/pop_bossclear.mp3";
    static constexpr auto EFFECT_CLEAR_COURSE = "sound/pop_courseclear.mp3";
    static constexpr auto EFFECT_LEVELUP = "sound/pop_levelup.mp3";
    static constexpr auto EFFECT_MYWORD = "sound/effect_myword.mp3";
    static constexpr auto EFFECT_MYWORDCARD_POSTIT = "sound/effect_flipcard.mp3";
    static constexpr auto EFFECT_FLIPCARD = "sound/effect_flipcard.mp3";
    static constexpr auto EFFECT_SELECTALPHABET = "sound/effect_selectalphabet.mp3";
    static constexpr auto EFFECT_CRUSHER = "sound/effect_crush.mp3";
    static constexpr auto EFFECT_SPINNER = "sound/effect_spin.mp3";
    static constexpr auto EFFECT_BOSS = "sound/effect_message.mp3";
    static constexpr auto EFFECT_SCORE = "sound/effect_score.mp3";
    static constexpr auto EFFECT_BONUS = "sound/effect_bonus.mp3";
    // The chosen course group's own track if it is stored on the device, else the basic track.
    static QString BGM_COURSE();

    // None of them is sent for a sound that was stopped or replaced.
    static constexpr Event<> EFFECT_SOUND_COMPLETE{"EFFECT_SOUND_COMPLETE"};
    static constexpr Event<> WORD_SOUND_AUDIBLE{"WORD_SOUND_AUDIBLE"};
    static constexpr Event<> WORD_SOUND_COMPLETE{"WORD_SOUND_COMPLETE"};
    static constexpr Event<> WORD_SOUND_FAIL{"WORD_SOUND_FAIL"};

    // Loops. The track that is playing already goes on undisturbed.
    void playBgm(const QString& path);
    void stopBgm();
    void setBgmVolume();

    // Cuts off the effect before it.
    void playEffect(const QString& path);
    void stopEffect();
    void setEffectVolume();

    // A jingle. Ignored while another plays.
    void playEffectClear(const QString& path);
    void stopEffectClear();

    // Overlaps everything and always plays to its end.
    void playGameEffect(const QString& path);

    // From the content server, at full volume whatever the settings.
    void playWord(const QString& mediaPath);
    void stopWord();

    // Takes over the learner's volumes (0 to 100); in the background they wait for the return.
    void setVolumes(double music, double effects);
    void onDeactivate();
    void onActivate();

private:
    struct Volumes {
        double music;
        double effects;
    };

    Playback& startEffect(const QString& path);
    void pollForOnset();

    Ref<Playback> music_;
    Ref<Playback> effect_;
    Ref<Playback> jingle_;
    Ref<Playback> word_;
    Handle onsetPoll_;
    Handle lateWordFailure_;
    std::optional<Volumes> volumesOnReturn_;
};

inline SoundComponent& sound()
{
    return SoundComponent::getInstance();
}

inline void playButtonSound()
{
    sound().playEffect(SoundComponent::SOUND_BUTTON);
}

} // namespace pelinor
