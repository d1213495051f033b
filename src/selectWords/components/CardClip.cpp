/*
 * Shows a word with its pictures, its stamp and a start button, and switches the whole card
 * between active and resting. The carousel waits for COMPLETE, then uses setIsActivate() to choose
 * which card takes taps.
 */
#include "selectWords/components/CardClip.h"

#include "common/Scrap.h"
#include "common/Screen.h"

namespace pelinor {

CardClip::CardClip() : Clip("CardClip")
{
    // Must agree with the resting state, because setIsActivate() reads this flag to know whether
    // anything changes.
    setInputEnabled(false);
}

void CardClip::setInputData(const Xml& word)
{
    word_ = word;
    stamp_.setArtProperty("wasSkipped", word["status"] == "skipped");
    showStamp(word["isScraped"].text());
    child("gameMc").gotoFrame(word["miniGameType"].text());
    showWord();
    loadPictures();
    stamp_.onClickWithSound([this] { toggleStamp(); });
    followScraps(
        *this, [this] { return word_["vocaIdx"].text(); },
        [this](const QString& isScraped) { showStamp(isScraped); });
    child<KovBtn>("startBtn").onClickWithSound([this] {
        // Stored before the screen opens, so that the choice is already in the shared data.
        data().cellOrder = word_["wordSeq"].text();
        screens().addContent(Data::CONTENT_EPISODE_WORD);
    });
}

void CardClip::showWord()
{
    TextField& field = child<TextField>("wordTxt");
    KovUtil::fitTxt(field, word_["expression"].text(), 500, 70);
    // Half the text's height above the origin, so it is centred there whatever size the fitting
    // chose.
    field.setY(-int(field.textHeight() / 2));
}

void CardClip::loadPictures()
{
    // Runs as the callback of the character picture, so COMPLETE follows the second load. A failed
    // group picture still gets there, or the carousel would wait forever.
    const auto loadGroupCard = [this] {
        child<PictureHolder>("groupSp").loadCentred(data().courseGroupObj["groupCard"].text(),
                                                    {{530, 357}, QColor(0xFFDD00)},
                                                    [this](Bitmap& shown, bool isPicture) {
                                                        if (!isPicture)
                                                            shown.moveTo(-235, -178);
                                                        dispatch(COMPLETE);
                                                    });
    };
    child<PictureHolder>("charSp").loadToSize(word_["character"]["charImage"].text(),
                                              {{100, 100}, Qt::transparent}, loadGroupCard);
}

void CardClip::setIsActivate(bool active)
{
    // A repeated call must not restart the tweens.
    if (active == isInputEnabled())
        return;
    setInputEnabled(active);
    tween(child("gameMc"), 0.3s).alpha(active ? 1 : 0);
    tween(*this, 0.3s).frame(active ? totalFrames() : 1);

    const bool wasOpened = word_["status"] == "clear" || word_["status"] == "skipped";
    stamp_.setVisible(wasOpened);
    // The stamp of the centred card can be tapped while it is still waiting to fade in.
    stamp_.setInputWhileTransparent(active);
    // The delay lets the 0.3 s tweens above finish first, so the stamp is fully shown after 0.5 s.
    Tween& fade = tween(stamp_, 0.2s).alpha(active ? 1 : 0).after(0.3s);
    if (active) {
        // Back to the start, so that shine() has frames to play through.
        child("shine").gotoFrame(1);
        fade.onComplete([this] { shine(); });
    }
}

// The one place that sets isScraped_, first from the word and later from followScraps(). Anything
// but "Y" shows the plain completed stamp.
void CardClip::showStamp(const QString& isScraped)
{
    isScraped_ = isScraped;
    stamp_.gotoFrame(isScraped == "Y" ? "scrap" : "complete");
}

void CardClip::toggleStamp()
{
    toggleScrap(word_["vocaIdx"].text(), isScraped_);
    // Rewound at the tap, but played only when the answer arrives.
    child("shine").rewind();
    xmlLoader().await(*this, Data::ACT_SCRAP, [this](const Xml&) { shine(); });
}

void CardClip::shine()
{
    tween(child("shine"), 0.5s).lastFrame();
}

} // namespace pelinor
