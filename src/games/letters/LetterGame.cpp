/*
 * Blanks part of a word, shows the word as a row of cells and checks the letters picked for it.
 * gameStart chooses the blanks first, since both the row and the subclass's boxes are made from
 * them. A box's click reaches judge through the subclass; judge fills the current blank and moves
 * to the next, until none is left and GAME_COMPLETE goes out.
 */
#include "games/letters/LetterGame.h"

#include "common/Screen.h"
#include "games/MeaningLine.h"

#include <QSet>

namespace pelinor {
namespace {

enum BarFrame { ToFillNext = 2, Filled = 3 };

} // namespace

std::vector<int> chooseBlanks(const QString& word, int mostDistinct)
{
    const int length = int(word.size());
    // About a third of the word, but at least two: 5 letters give 2 and 10 give 4. The result is
    // shorter if too few positions qualify.
    const int wanted = std::max(2, qRound(length * 0.36));
    std::vector<int> neverBlanked;
    for (int position = 0; position < length; ++position) {
        if (word[position] < 'A' || word[position] > 'Z')
            neverBlanked.push_back(position);
    }
    std::vector<int> blanks;
    QSet<QChar> letters;
    for (const int position : KovUtil::outputNum(length, length, neverBlanked)) {
        const QChar letter = word[position];
        // At the limit, a letter already chosen may still be blanked again, since it adds no new
        // letter.
        const bool hasBox = letters.contains(letter) || letters.size() < mostDistinct;
        if (hasBox && std::ssize(blanks) < wanted) {
            blanks.push_back(position);
            letters << letter;
        }
    }
    // Both the binary search in createExampleContainer and the filling from left to right need
    // this order.
    std::ranges::sort(blanks);
    return blanks;
}

void LetterGame::gameStart(const Xml& record)
{
    wordStr_ = record["expression"].text().toUpper();
    barGroup_ = chooseBlanks(wordStr_, layout_.mostDistinctBlanks);
    QString correctStr;
    for (const int position : barGroup_)
        correctStr += wordStr_[position];

    createExampleContainer();
    add<MeaningLine>(record).moveTo(Stage::kWidth / 2., layout_.meaningY);
    createBoxes(correctStr);
    dispatch(GAME_START);
    // Comes after GAME_START, because a word without a single blank completes right here.
    markNextBlank();
}

void LetterGame::createExampleContainer()
{
    constexpr double kPitch = 120;
    constexpr double kWidest = 1050;

    Node& row = add<Node>();
    row.setName("wordRow");
    for (int position = 0; position < wordStr_.size(); ++position) {
        Node& cell = row.add<Node>("CrusherText");
        cell.setX(cell.width() / 2 + kPitch * position);
        if (std::ranges::binary_search(barGroup_, position))
            cell.child("mcBar").setAlpha(1);
        else
            cell.child<TextField>("wordTxt").setText(wordStr_[position]);
        // Given letters are stored as well as blanks, so that judge can index by position in the
        // word.
        wordTxtGroup_.push_back(&cell);
    }
    const double fitting = kWidest / std::max(row.width(), kWidest);
    // Cut down to a multiple of 0.05: a row 1200 wide would fit at 0.875 and gets 0.85. Below 0.05
    // the cut would give 0, so the exact value is kept.
    row.setScale(fitting < 0.05 ? fitting : std::floor(fitting * 20) / 20);
    row.moveTo(int((Stage::kWidth - row.width()) / 2), layout_.wordMiddleY - int(row.height() / 2));
}

Clip& LetterGame::addBox(Node& parent, const char* art, QChar letter,
                         std::function<void(Clip&)> onClick)
{
    Clip& box = parent.add(art);
    box.child<TextField>("wordTxt").setText(letter);
    Node& hit = box.child("hit");
    hit.setHandCursor(true);
    listen(hit, ROLL_OVER, [&box] { box.gotoFrame(2); });
    listen(hit, ROLL_OUT, [&box] { box.gotoFrame(1); });
    listen(hit, CLICK, [&box, onClick = std::move(onClick)] { onClick(box); });
    return box;
}

void LetterGame::judge(QChar letter)
{
    // A box may call this some time after its tap, when gameStop has already switched input off.
    if (!isInputEnabled())
        return;
    const int position = barGroup_[nowBar_];
    if (letter != wordStr_[position])
        return dispatch(GAME_FAIL);
    Node& cell = *wordTxtGroup_[size_t(position)];
    cell.child<TextField>("wordTxt").setText(letter);
    cell.child("mcBar").gotoFrame(Filled);
    ++nowBar_;
    markNextBlank();
}

void LetterGame::markNextBlank()
{
    if (nowBar_ == barGroup_.size())
        dispatch(GAME_COMPLETE);
    else
        wordTxtGroup_[size_t(barGroup_[nowBar_])]->child("mcBar").gotoFrame(ToFillNext);
}

} // namespace pelinor
