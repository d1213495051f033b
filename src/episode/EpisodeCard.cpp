/*
 * Puts a word's texts, picture and day progress on the card and has the word spoken twice.
 * setInputData must come before vocaSoundPlay, which speaks the sound that it stores. From there
 * the speaker's events lead on: the ends of word and wave together start the second speaking, and
 * the second word end, or a failure in either speaking, tells Episode that the sound is over.
 */
#include "episode/EpisodeCard.h"

#include "episode/Episode.h"
#include "episode/components/EpisodeButtons.h"

namespace pelinor {

EpisodeCard::EpisodeCard() : Clip("EpisodeCard")
{
    const auto endSoundPhase = [] { Episode::getInstance().playSoundComplete(); };
    listen(speaker_, WordSpeaker::WORD_FAIL, endSoundPhase);
    listen(speaker_, WordSpeaker::WORD_END, [this, endSoundPhase] {
        hasWordEnded_ = true;
        isSecondPlay_ ? endSoundPhase() : playAgainWhenDue();
    });
    listen(speaker_, WordSpeaker::WAVE_END, [this] {
        hasWaveEnded_ = true;
        playAgainWhenDue();
    });
}

void EpisodeCard::setPosition(double x, double y)
{
    moveTo(x, y);
    showPoints();
}

void EpisodeCard::showPoints()
{
    Node& row = child<Node>("points");
    for (int index = 0; const Xml& word : data().selectWordInfo.children("word")) {
        Clip& point = row.add("EpisodePoint");
        point.gotoFrame(index == data().currentWord ? "selected" : word["status"].text());
        point.setX(30 * index++);
    }
    row.setX(int((Stage::kWidth - row.width()) / 2) + 15);
}

void EpisodeCard::setInputData(const Xml& record)
{
    showTexts(record);
    loadPictures(record);
    vocaSound_ = record["vocaSound"].text();
    // Set before the buttons are wired, since the scrap button takes its first frame from it.
    data().isScraped = record["isScraped"].text();
    wireEpisodeButtons(*this);
}

void EpisodeCard::showTexts(const Xml& record)
{
    TextField& word = child<TextField>("wordTxt");
    KovUtil::fitTxt(word, record["expression"].text(), 420, 60);
    word.setY(-int(word.textHeight() / 2));

    const bool hasTwo = !record["meaning2"].text().isEmpty();
    showMeaning(record, "", hasTwo ? 365 : 385);
    showMeaning(record, "2", 425);
    child("wordTxtMc").setY(hasTwo ? 280 : 300);
    child("icon").setY(hasTwo ? 350 : 370);
    // An empty second meaning still goes through showMeaning and leaves its field blank, so just
    // its icon needs hiding.
    child("icon2").setVisible(hasTwo);
    speaker_.setY(hasTwo ? 460 : 430);
}

void EpisodeCard::showMeaning(const Xml& record, const QString& which, double centreY)
{
    TextField& field = child<TextField>("meanTxt" + which);
    KovUtil::fitTxt(field, record["meaning" + which].text(), 360, 40);
    field.setY(centreY - int(field.textHeight() / 2));
    Clip& icon = child("icon" + which);
    icon.gotoFrame(record["vocaClass" + which].toInt());
    icon.setX(395 - field.textWidth());
}

void EpisodeCard::loadPictures(const Xml& record)
{
    constexpr QSize kPictureBox(529, 336);
    PictureHolder& picture = child<PictureHolder>("imageSp");
    picture.load(record["vocaImage"].text(), {kPictureBox, QColor(51, 51, 51, 100)}, kPictureBox,
                 [=, this](Bitmap& shown, bool isPicture) {
                     if (isPicture)
                         KovUtil::resizeRect(shown, kPictureBox);
                     // Sent with or without a picture, so that a failed load doesn't hold up the
                     // episode.
                     dispatch(Episode::CREATE_COMPLETE, "episodecard");
                 });
    picture.setHandCursor(true);
    listen(picture, CLICK, [this] {
        vocaSoundStop();
        Episode::getInstance().addEffect();
    });
    child<PictureHolder>("markSp").load(data().courseGroupObj["groupMark"].text(),
                                        {{150, 56}, Qt::transparent}, kOwnSize);
}

void EpisodeCard::vocaSoundPlay()
{
    // Cleared before speak(), so that no end event of the new speaking is wiped.
    hasWordEnded_ = hasWaveEnded_ = false;
    speaker_.speak(vocaSound_);
}

void EpisodeCard::playAgainWhenDue()
{
    // The order of the tests counts: the exchange runs once both flags are set, so the first of
    // the two ends doesn't use up the repeat. After the second speaking it returns true and
    // nothing more is started.
    if (hasWordEnded_ && hasWaveEnded_ && !std::exchange(isSecondPlay_, true))
        vocaSoundPlay();
}

} // namespace pelinor
