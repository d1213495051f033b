/*
 * Opens and ends two kinds of game, the episode of a single word and the boss quiz of a day.
 * Opening replies with the id of what the study opened; a later request gets its record from the
 * call, and the study is then taken for that record. The finishing handlers bound the reported
 * figures before the study scores them, then reply with the score and the level reached.
 */
#include "api/Endpoints.h"

#include "api/Blocks.h"
#include "media/MediaPaths.h"

#include <QRandomGenerator>

#include <algorithm>

namespace pelinor::service::endpoints {
namespace {

// With no time of its own, a game follows the learner's game speed.
constexpr int kNoGameTime = 0;

// Serves both games, since it reads the level and promotion but never the score, whose type
// differs.
template <typename Score>
void addLevelReached(Element reply, const Outcome<Score>& outcome)
{
    addLevel(reply.child("studyInfo"), outcome.level())
        .addFlag("isPromoted", outcome.promoted())
        .add("levelUpImage", paths::levelBadge(outcome.level().number));
}

std::vector<const Word*> drawQuestions(const Day& day)
{
    // A copy is shuffled, because the day's own order is what cell positions refer to.
    std::vector<const Word*> words = day.words;
    std::shuffle(words.begin(), words.end(), *QRandomGenerator::global());
    // The count must not exceed the day's words: resize would then pad the list with null
    // pointers, which openBoss dereferences.
    words.resize(bossQuestionCount(day));
    return words;
}

} // namespace

void openEpisode(Call& call)
{
    Study study = call.study();
    const Day& day = call.openWordDay(study);
    const Cell cell{call.course().id, day.number,
                    call.query.integer("cellOrder", 1, int(day.words.size()))};
    const Word& word = study.wordAt(cell);

    // Opened only after the position has been checked and the word found, so a request refused for
    // its cellOrder opens nothing.
    call.reply.add("logCellSubIdx", study.open(cell).id.text())
        .add("miniGame", word.game)
        .add("miniGameTime", kNoGameTime)
        .add("vocaMovie", paths::movie(word));
    addWord(call.reply, word);
    addScrapMark(call.reply, word, study.lists());
    addScript(call.reply, word, call.database);
}

void skipEpisode(Call& call)
{
    const Record record = call.episodeRecord();
    call.study(record).skip(record);
}

void finishEpisode(Call& call)
{
    const Record record = call.episodeRecord();
    Study study = call.study(record);
    const auto outcome = study.finishEpisode(record, call.query.integer("rLife", 0, kLives));
    call.reply.add("vocaIdx", study.wordAt(record.cell).id)
        .add("getScore", outcome.score.score)
        .add("bonusScore", outcome.score.bonus)
        .add("maxScore", kBestEpisodeScore);
    addLevelReached(call.reply, outcome);
}

void openBoss(Call& call)
{
    Study study = call.study();
    const Day& day = call.openBossDay(study);
    // The boss covers the whole day, so its cell names no position.
    call.reply.add("logCellSubIdx", study.open({call.course().id, day.number}).id.text())
        .add("userImage", paths::learnerPicture());
    // The words drawn are not stored here; finishBoss needs only their number, which it works out
    // again from the record's day.
    for (const Word* word : drawQuestions(day)) {
        const Sentence& english = word->english;
        // Braces mark the word within its sentence: "I ", "ate" and " lunch." become "I {ate}
        // lunch."
        call.reply.child("quizWord")
            .add("quizEng", english.before + '{' + english.word + '}' + english.after)
            .add("quizKor", word->korean.text())
            .add("quizImage", paths::wordIcon(*word))
            .add("quizSound", paths::sentenceSound(*word))
            .add("quizWord", word->expression)
            .add("quizMeaning", word->meaning.text);
    }
}

void finishBoss(Call& call)
{
    const Record record = call.bossRecord();
    Study study = call.study(record);
    const int questions = bossQuestionCount(study.dayOf(record.cell));
    const BossReport report{call.query.integer("rW", 0, questions), call.query.integer("sCB"),
                            call.query.integer("rCB", 0, questions)};
    // Of ten questions, rW 10 and rCB 10 each pass their own range, and sCB is read without one,
    // so the three are also judged together.
    if (!isPossible(questions, report))
        Query::refuse("rW, sCB, rCB");

    const auto outcome = study.finishBoss(record, report);
    const BossScore& score = outcome.score;
    call.reply.add("cntCorrect", score.right)
        .add("scoreCorrect", score.forRight)
        .add("cntWrong", score.report.wrong)
        .add("scoreWrong", score.forWrong)
        .add("maxCombo", score.report.longestCombo)
        .add("scoreCombo", score.report.comboBonus)
        .add("scoreTotal", score.total())
        .add("gradeImage", paths::gradeStamp(score.grade));
    addLevelReached(call.reply, outcome);
}

} // namespace pelinor::service::endpoints
