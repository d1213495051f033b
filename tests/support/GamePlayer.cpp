/*
 * Scripts a word's reply, opens its episode and plays the game on the board by what the stage
 * shows. solve() asks wanted() for the next letter or word and has pick() tap it, again and again
 * until the board wants nothing more; the spinner game is solved by turnReel() and a push of its
 * button instead. Which game is running is read from the stage each time, so no state is kept
 * between calls.
 */
#include "support/GamePlayer.h"

namespace pelinor::harness {
namespace {

QString nth(const QString& name, qsizetype index)
{
    return QString("%1[%2]").arg(name).arg(index);
}

} // namespace

void GamePlayer::startGame(const QString& miniGame, const QString& expression, int miniGameTime)
{
    QString record = fixture("replies/url_wordInfo.xml");
    // Each replacement relies on the fixture's own wording. The tags around "elephant" limit that
    // one to an element whose text ends there: with "cat", ">elephant</e" becomes ">cat</e".
    record.replace("<miniGameTime>0", "<miniGameTime>" + QString::number(miniGameTime));
    record.replace("<meaning>코끼리", "<meaning>" + meaning);
    app_.service.on(
        "url_wordInfo",
        record.replace("crusher", miniGame).replace(">elephant</e", '>' + expression + "</e"));
    app_.open(Data::CONTENT_EPISODE_WORD);
    skipToGame();
}

void GamePlayer::skipToGame()
{
    app_.advanceUntil([this] { return app_.shows("EpisodeCard"); });
    app_.tap("EpisodeCard/imageSp");
    app_.advanceUntil([this] { return app_.shows("GameBgContainer"); });
    app_.advance(2.65s);
}

QString GamePlayer::wanted(const QString& expression) const
{
    // Cells stand in the order of the letters, or of the words in the sequencer game, so the
    // marked cell's index finds the text. For "give up", a SELECT_BAR in cell 1 gives "UP"; for
    // "cat" in another game, a bar at frame 2 in cell 2 gives "T".
    const QString word = expression.toUpper();
    const bool isPhrase = app_.shows("SequencerGame");
    const QList<QQuickItem*> cells = app_.item("wordRow").childItems();
    for (qsizetype index = 0; index < cells.size(); ++index) {
        if (isPhrase && cells[index]->property("label") == "SELECT_BAR")
            return word.split(' ').at(index);
        if (!isPhrase && cells[index]->findChild<QQuickItem*>("mcBar")->property("frame") == 2)
            return word.at(index);
    }
    return {};
}

void GamePlayer::pick(const std::function<bool(const QString&)>& isWanted)
{
    const QString box = app_.shows("CrusherGame")  ? "CrusherSelectBox"
                        : app_.shows("SliderGame") ? "SliderSelectBox"
                                                   : "IdiomBtn";
    QString found;
    // Looks afresh on each frame until a box fits. A button at frame 2 has been used, and a box
    // whose centre is off the stage cannot be tapped yet.
    app_.advanceUntil([&] {
        for (int index = 0; index < app_.count(box); ++index) {
            found = nth(box, index);
            const bool isUsed = box == "IdiomBtn" && app_.frame(found) == 2;
            if (!isUsed && isWanted(app_.text(found + "/wordTxt")) &&
                stage().item().contains(app_.centreOf(found)))
                return true;
        }
        return false;
    });
    app_.tap(found);
    app_.advance(box == "CrusherSelectBox" ? 0.8s : 0.1s);
}

void GamePlayer::turnReel(int index, QChar to)
{
    const QString reel = nth("SpinnerClip", index);
    const QRectF window = app_.rectOf(reel);
    while (app_.text(reel + "/centre/wordText") != to) {
        // One character's way, then held still so that the reel doesn't coast.
        app_.press(window.center());
        // The steps are distances above the centre and don't add up. With a window 110 wide the
        // pointer goes to 40, then 80, and the repeated 80 is the moment of holding still.
        for (const int step : {40, 80, 80}) {
            app_.moveTo(window.center() - QPointF(0, step * window.width() / 110));
            app_.advance(Rig::kFrame);
        }
        app_.release();
    }
}

void GamePlayer::solve(const QString& expression)
{
    if (app_.shows("SpinnerGame")) {
        for (int index = 0; const QChar character : expression.toUpper())
            turnReel(index++, character);
        return app_.tap("PushBtn");
    }
    // Asks again after every pick, because the board's mark has moved on.
    for (QString next = wanted(expression); !next.isEmpty(); next = wanted(expression))
        pick([&next](const QString& offered) { return offered == next; });
}

void GamePlayer::pickWrongly(const QString& expression)
{
    if (app_.shows("SpinnerGame"))
        return app_.tap("PushBtn");
    pick([right = wanted(expression)](const QString& offered) { return offered != right; });
}

void GamePlayer::answer(const QString& word, bool rightly)
{
    // The left button is right in two cases: it has the word and the answer is to be right, or it
    // lacks the word and the answer is to be wrong.
    const bool isLeft = app_.text("wordBtn0/wordText") == word;
    app_.tap(isLeft == rightly ? "wordBtn0" : "wordBtn1");
}

} // namespace pelinor::harness
