/*
 * Turns a phrase into a row of slots with up to three blanks, and offers six buttons to fill them.
 * addPhraseRow must run before addButtons, which takes the right answers from blanks_. A press is
 * judged after a short delay against the blank at current_, and only a match moves current_ on.
 * Filling the last blank dispatches GAME_COMPLETE.
 */
#include "games/phrase/SequencerGame.h"

#include "common/Screen.h"
#include "games/MeaningLine.h"

#include <numeric>

namespace pelinor {
namespace {

constexpr auto DEFAULT_BAR = "DEFAULT_BAR";
constexpr auto SELECT_BAR = "SELECT_BAR";
constexpr auto COMPLETE_BAR = "COMPLETE_BAR";
constexpr auto NONE_BAR = "NONE_BAR";

constexpr int kButtons = 6;
const QStringList kDistractors{"about", "as",    "at",      "below", "beside", "by",      "for",
                               "from",  "in",    "of",      "on",    "over",   "through", "under",
                               "to",    "with",  "without", "until", "within", "beyond",  "across",
                               "down",  "along", "off",     "into",  "out",    "around",  "the"};

} // namespace

std::vector<int> chooseBlankWords(const QStringList& words)
{
    std::vector<int> positions(size_t(words.size()));
    std::iota(positions.begin(), positions.end(), 0);
    // The sort is stable, so equally long words keep their order. Lengths 2, 5, 3, 5 give the
    // positions 1, 3, 2, 0, of which the first three stay and are put back in ascending order. A
    // phrase of three words or fewer is blanked whole.
    std::ranges::stable_sort(positions, std::greater(),
                             [&words](int at) { return words[at].size(); });
    positions.resize(std::min<size_t>(positions.size(), 3));
    std::ranges::sort(positions);
    return positions;
}

void SequencerGame::gameStart(const Xml& record)
{
    add<MeaningLine>(record).moveTo(Stage::kWidth / 2., 300);
    addPhraseRow(record["expression"].text().toUpper().split(' '));
    addButtons();
    dispatch(GAME_START);
}

void SequencerGame::addPhraseRow(const QStringList& words)
{
    constexpr int kGap = 40;
    // From 22 words on the share of each word leaves no bar at all: such a row keeps the
    // narrowest slot there is, and the scale below brings it within the stage.
    constexpr int kNarrowest = 2;
    // At least 1, since splitting an empty text still yields one empty word. The division below
    // and the first blank further down rely on that.
    const int count = int(words.size());
    // Three words get 300 - 40 = 260 each; two would get 410 and are held to 350.
    const int slotWidth = std::clamp(900 / count - kGap, kNarrowest, 350);
    const std::vector<int> blanked = chooseBlankWords(words);

    // The first centre is cut to a whole point, so that every slot stands on one.
    const int firstCentre =
        int((Stage::kWidth - (slotWidth * count + kGap * (count - 1))) / 2. + slotWidth / 2.);

    Node& row = add<Node>();
    row.setName("wordRow");
    std::vector<TextField*> fields;
    for (int position = 0; position < count; ++position) {
        Clip& slot = row.add("IdiomText");
        slot.setArtProperty("selectBarW", slotWidth);
        // Measured from the middle of the stage, where the row's origin is put, so that scaling
        // shrinks the row towards its centre.
        slot.setX(firstCentre - Stage::kWidth / 2. + (slotWidth + kGap) * position);
        const bool isBlank = std::ranges::binary_search(blanked, position);
        slot.gotoFrame(isBlank ? DEFAULT_BAR : NONE_BAR);
        if (isBlank)
            blanks_.push_back({&slot, words[position]});
        fields.push_back(&slot.child<TextField>("wordText"));
        // A blank gets its word too, so the word's length counts towards the common font size.
        fields.back()->setText(words[position]);
        KovUtil::resizeTxt(*fields.back(), slotWidth, 85);
    }
    // The smallest size that any word needed goes to all of them, so the phrase reads as one line.
    const int size = std::ranges::min(fields, {}, &TextField::fontSize)->fontSize();
    for (TextField* field : fields)
        field->setFontSize(size);
    blanks_.front().slot->gotoFrame(SELECT_BAR);
    row.moveTo(Stage::kWidth / 2., 260);
    row.setScale(std::min(1., 1050 / row.width()));
}

void SequencerGame::addButtons()
{
    QStringList words;
    for (const Blank& blank : blanks_)
        words << blank.word;
    // Distractors make up the six: three blanks take three of them, a phrase of one word takes
    // five. They are put in upper case like the phrase.
    for (const int drawn :
         KovUtil::outputNum(int(kDistractors.size()), kButtons - int(words.size())))
        words << kDistractors[drawn].toUpper();

    // The answers stand first in the list, so the places are dealt out in drawn order.
    for (int place = 0; const int drawn : KovUtil::outputNum(kButtons, kButtons)) {
        Clip& button = add<KovBtn>("IdiomBtn");
        button.child<TextField>("wordTxt").setText(words[drawn]);
        // Three to a row: place 4 gets x 34 + 373 = 407 and y 370 + 110 = 480.
        button.moveTo(QPoint(34 + 373 * (place % 3), 370 + 110 * (place / 3)));
        listen(button, PRESS, [this, &button, word = words[drawn]] {
            sound().playGameEffect(SoundComponent::EFFECT_SELECTALPHABET);
            // A second press within 100ms replaces the first, so only the later one is judged.
            pendingPick_.cancel();
            pendingPick_ = after(100ms, [this, &button, word] { judge(button, word); });
        });
        ++place;
    }
}

void SequencerGame::judge(Clip& button, const QString& word)
{
    // Words are compared, not buttons: if a phrase has the same word in two blanks, either of its
    // buttons fits.
    if (word != blanks_[current_].word)
        return dispatch(GAME_FAIL);
    blanks_[current_].slot->gotoFrame(COMPLETE_BAR);
    button.gotoFrame(2);
    // A button that has filled a blank can't be used for another.
    button.setInputEnabled(false);
    if (++current_ == blanks_.size())
        dispatch(GAME_COMPLETE);
    else
        blanks_[current_].slot->gotoFrame(SELECT_BAR);
}

void SequencerGame::gameStop()
{
    setInputEnabled(false);
    // Switching input off doesn't hold back a pick that is already scheduled, so it is cancelled
    // here.
    pendingPick_.cancel();
}

} // namespace pelinor
