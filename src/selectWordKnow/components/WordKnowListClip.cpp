/*
 * Gives a word its known toggle and lays out two such words as the halves of a pair row.
 */
#include "selectWordKnow/components/WordKnowListClip.h"

#include "common/Screen.h"

namespace pelinor {

void WordKnowListClip::setInputData(const Xml& word, bool loadsPicture)
{
    showWord(word, loadsPicture);
    KovBtn& toggle = child<KovBtn>("knowBtn");
    toggle.onClickWithSound([this, &toggle] {
        isKnow_ = !isKnow_;
        toggle.gotoFrame(isKnow_ ? 2 : 1);
    });
}

std::vector<WordKnowListClip*> MultiWordKnowListClip::imputData(const Xml& first,
                                                                const Xml& partner)
{
    child<TextField>("wordTxt").setText(first["expression"].text());
    std::vector<WordKnowListClip*> halves;
    for (const auto& [name, word] : {std::pair("wordClip0", first), {"wordClip1", partner}}) {
        WordKnowListClip& half = child<WordKnowListClip>(name);
        // A missing partner hides its half. The first word must exist, because halves.front() is
        // used below.
        half.setVisible(word.exists());
        if (!word.exists())
            continue;
        half.setInputData(word, false);
        showMeaning(half, word["meaning"].text());
        halves.push_back(&half);
    }
    // One picture at a time, the first word's first.
    halves.front()->loadPicture([halves] {
        if (halves.size() > 1)
            halves.back()->loadPicture();
    });
    return halves;
}

// A long meaning is written twice and moves left one unit a frame after a pause of 40 frames. At a
// width of 300 and a doubled width of 620, lapEnd is -240: there the second copy stands at 80,
// where the first began, so the jump back to 79 looks like one more step.
void MultiWordKnowListClip::showMeaning(Node& half, const QString& meaning)
{
    constexpr int kRoom = 210;
    constexpr int kRestX = 80;
    constexpr int kStillFrames = 40;

    TextField& field = half.child<TextField>("meanTxt");
    field.setText(meaning);
    const int width = int(field.textWidth());
    if (width <= kRoom)
        return;
    field.setText(meaning + "    " + meaning);
    const int lapEnd = int(kRestX - (field.textWidth() - width));
    eachFrame([&field, lapEnd, wait = kStillFrames]() mutable {
        if (wait > 0)
            --wait;
        else
            field.setX(field.x() - 1 < lapEnd ? kRestX - 1 : field.x() - 1);
    });
}

} // namespace pelinor
