/*
 * Builds the board around its reels and reads the spelled word back from them. Each reel turns
 * through the same sorted list of the word's distinct characters, and starts at one character of a
 * scrambled copy. The reels are stored from left to right, so getWord only has to join their
 * centre characters.
 */
#include "games/spinner/SpinnerContainer.h"

#include "common/Screen.h"
#include "games/MeaningLine.h"
#include "games/spinner/SpinnerClip.h"

namespace pelinor {
namespace {

constexpr double kReelPitch = 110;
constexpr double kReelY = 30;
constexpr double kWidestBoard = 1110;

QString distinctSorted(QString word)
{
    // Only neighbouring duplicates are dropped by std::unique, hence the sort: "LETTER" becomes
    // "ELRT".
    std::ranges::sort(word);
    word.truncate(std::unique(word.begin(), word.end()) - word.begin());
    return word;
}

// Never the word itself, unless it has only one kind of character.
QString scrambled(const QString& word)
{
    // Equal at first, so that the loop draws at least once. A word such as "AAA" skips it, since
    // no order of its characters could differ.
    QString start = word;
    while (start == word && distinctSorted(word).size() > 1)
        start = KovUtil::outPutSpinner(word);
    return start;
}

} // namespace

void SpinnerContainer::setSpinner(const QString& word, const Xml& record)
{
    const QSizeF front(55 + kReelPitch * double(word.size()), 296);
    const QSizeF back = front + QSizeF(18, 69);
    add<Node>("spinnerBackBitmap").setFrame({{}, back});
    addReels(word);
    // Added after the reels, so that it is drawn over them.
    add<Node>("spinnerFrontBitamp").setFrame({{9, 5}, front});

    KovBtn& push = add<KovBtn>("PushBtn");
    push.moveTo(back.width() + 15, (back.height() - push.height()) / 2);
    push.withPressFrame().onClick([this] { dispatch(CLICK_PUSH); });

    // The button is already in the width here and the meaning isn't yet. The scale is set before
    // the board is centred by its width.
    setScale(std::min(1., kWidestBoard / width()));
    setX((Stage::kWidth - width()) / 2);
    // Measured on the back picture: the board's own height counts the reels' tap areas too.
    add<MeaningLine>(record, MeaningLine::Style{.iconDrop = 7, .centresLoneText = true})
        .moveTo(back.width() / 2, back.height() - 90);
}

void SpinnerContainer::addReels(const QString& word)
{
    const QString wordSortAry = distinctSorted(word);
    for (const QChar start : scrambled(word)) {
        SpinnerClip& reel = add<SpinnerClip>(wordSortAry, start);
        reel.moveTo(35 + kReelPitch * double(spinnerAry_.size()), kReelY);
        reel.cacheAsBitmap();
        // A divider goes before each reel but the first, so a word of five characters gets four.
        if (!spinnerAry_.empty())
            add<Node>("spinnerLineBitmap").moveTo(reel.x() - 2, kReelY);
        spinnerAry_.push_back(&reel);
    }
}

QString SpinnerContainer::getWord() const
{
    QString word;
    for (const SpinnerClip* reel : spinnerAry_)
        word += reel->getText();
    return word;
}

void SpinnerContainer::eventDestroy()
{
    // Both checks allow a call before setSpinner has filled the board.
    if (KovBtn* push = optionalChild<KovBtn>("PushBtn"))
        push->removeEvent();
    if (!spinnerAry_.empty())
        spinnerAry_.front()->eventDestroy();
}

} // namespace pelinor
