/*
 * Plays music, effects, jingles and spoken words, each channel through its own reference, so that
 * starting or stopping one leaves the others alone. A word loads from the content server, is then
 * polled until the mixer's output becomes audible, and reports its progress by events. Going to
 * the background zeroes the volumes in Data and keeps the real ones in volumesOnReturn_ until
 * onActivate() puts them back.
 */
#include "common/components/SoundComponent.h"

#include "common/Data.h"
#include "runtime/media/Mixer.h"
#include "utils/FileUtil.h"
#include "utils/KovUtil.h"

#include <numeric>

namespace pelinor {
namespace {

constexpr Duration kOnsetPollPeriod = 50ms;
// With the period above this listens for two seconds; a word not heard by then gets no
// WORD_SOUND_AUDIBLE.
constexpr int kOnsetPollTicks = 40;
constexpr Duration kUnplayableWordDelay = 500ms;

bool isAudible(const Mixer::Waveform& waveform)
{
    constexpr double kGain = 200;
    constexpr double kThreshold = 30;
    // The samples are summed with their signs, so the sum must pass 0.15 in either direction: 0.2
    // gives 40 and counts as audible, 0.1 gives 20 and doesn't.
    return std::abs(std::accumulate(waveform.begin(), waveform.end(), 0.) * kGain) > kThreshold;
}

} // namespace

QString SoundComponent::BGM_COURSE()
{
    const QString track = data().courseGroupObj["groupBGM"].text();
    return !track.isEmpty() && FileUtil::fileChk(track) ? FileUtil::fileURL(track) : BGM_BASIC;
}

void SoundComponent::playBgm(const QString& path)
{
    if (music_ && music_->source() == path)
        return;
    stopBgm();
    music_ = create<Playback>(Playback::Music, path, data().musicVolume / 100);
    // Music asked for in the background is prepared but held until onActivate().
    music_->setPaused(!data().isAppActivate);
}

void SoundComponent::stopBgm()
{
    music_.destroy();
}

void SoundComponent::setBgmVolume()
{
    if (music_)
        music_->setVolume(data().musicVolume / 100);
}

Playback& SoundComponent::startEffect(const QString& path)
{
    return create<Playback>(Playback::Effect, path, data().soundVolume / 100);
}

void SoundComponent::playEffect(const QString& path)
{
    stopEffect();
    effect_ = startEffect(path);
    listen(*effect_, Playback::COMPLETE, [this] { dispatch(EFFECT_SOUND_COMPLETE); });
}

void SoundComponent::stopEffect()
{
    effect_.destroy();
}

void SoundComponent::setEffectVolume()
{
    if (effect_)
        effect_->setVolume(data().soundVolume / 100);
}

void SoundComponent::playEffectClear(const QString& path)
{
    if (!jingle_)
        jingle_ = startEffect(path);
}

void SoundComponent::stopEffectClear()
{
    jingle_.destroy();
}

void SoundComponent::playGameEffect(const QString& path)
{
    startEffect(path);
}

void SoundComponent::playWord(const QString& mediaPath)
{
    stopWord();
    // A word begun in the background is silent; onActivate() raises it to full volume.
    word_ = create<Playback>(Playback::Remote, KovUtil::fileURL(mediaPath),
                             data().isAppActivate ? 1 : 0);
    listen(*word_, Playback::LOADED, [this] { pollForOnset(); });
    listen(*word_, Playback::COMPLETE, [this] { dispatch(WORD_SOUND_COMPLETE); });
    listen(*word_, Playback::LOAD_FAILED, [this] { dispatch(WORD_SOUND_FAIL); });
    listen(*word_, Playback::UNPLAYABLE, [this] {
        // This failure is reported half a second late, and the handle lets stopWord() withdraw it
        // in the meantime.
        lateWordFailure_ = after(kUnplayableWordDelay, [this] { dispatch(WORD_SOUND_FAIL); });
    });
}

void SoundComponent::stopWord()
{
    word_.destroy();
    lateWordFailure_.cancel();
}

// The poll belongs to the word, and so ends with it.
void SoundComponent::pollForOnset()
{
    onsetPoll_ = word_->every(kOnsetPollPeriod, [this, ticks = 0]() mutable {
        // While an effect plays, the sound can't be put down to the word. Such a tick still uses
        // up one of the forty.
        const bool isHeard = !effect_ && isAudible(mixer().waveform());
        if (isHeard || ++ticks == kOnsetPollTicks)
            onsetPoll_.cancel();
        if (isHeard)
            dispatch(WORD_SOUND_AUDIBLE);
    });
}

void SoundComponent::setVolumes(double music, double effects)
{
    if (volumesOnReturn_) {
        // Data must keep its zeros in the background, so the new volumes only replace those
        // waiting for the return.
        volumesOnReturn_ = {music, effects};
        return;
    }
    data().musicVolume = music;
    data().soundVolume = effects;
    setBgmVolume();
}

void SoundComponent::onDeactivate()
{
    volumesOnReturn_ = {std::exchange(data().musicVolume, 0), std::exchange(data().soundVolume, 0)};
    if (music_)
        music_->setPaused(true);
    if (word_)
        word_->setPaused(true);
    stopEffect();
    stopEffectClear();
}

void SoundComponent::onActivate()
{
    // The saved volumes have to be emptied before setVolumes() runs; otherwise it would take the
    // app to be in the background still and only store them again.
    if (const auto volumes = std::exchange(volumesOnReturn_, std::nullopt))
        setVolumes(volumes->music, volumes->effects);
    if (music_)
        music_->setPaused(false);
    if (word_) {
        word_->setVolume(1);
        word_->setPaused(false);
    }
}

} // namespace pelinor
