/*
 * Carries out a learner's moves: open writes a record, and a finish call stores the first report
 * on it, then has reward add the experience and clear the cell. Both finish calls answer from the
 * stored row, so a repeated report gets the first one's result. The learner, progress and lists
 * held here are changed along with the database. No transaction is begun here: a caller that needs
 * a report kept whole or not at all must wrap the call, as seedDemoLearner does.
 */
#include "study/Study.h"

#include <algorithm>

namespace pelinor::service {

std::optional<Record> findRecord(Database& database, const Catalog& catalog, Key id)
{
    const auto row =
        database.row("SELECT learner, course, day, cell FROM records WHERE id = ?", {id});
    if (!row)
        return std::nullopt;
    const Cell cell{row->at(1).toInt(), row->at(2).toInt(), row->at(3).toInt()};
    const Course* course = catalog.course(cell.course);
    const Day* day = course ? course->day(cell.day) : nullptr;
    // A boss has position 0 and passes. In a day of 12 words, position 13 is refused, so wordAt
    // can rely on a found word cell.
    if (!day || cell.position > std::ssize(day->words))
        return std::nullopt;
    return Record{id, Key::fromColumn(row->at(0)), cell};
}

int bossQuestionCount(const Day& day)
{
    // A day of 25 words gives 10 questions, one of 6 gives 6.
    return std::min(kMaxBossQuestions, int(day.words.size()));
}

// The learner parameter is moved from, so progress_ and lists_ take the id from learner_, which
// must stay declared before them.
Study::Study(Database& database, const Catalog& catalog, Learner learner, QDate today)
    : database_(database), catalog_(catalog), learner_(std::move(learner)), today_(today),
      progress_(database, catalog, learner_.id), lists_(database, catalog, learner_.id)
{
}

const Day& Study::dayOf(const Cell& cell) const
{
    return *catalog_.course(cell.course)->day(cell.day);
}

const Word& Study::wordAt(const Cell& cell) const
{
    // Positions count from 1, so the first word is at index 0. A boss cell has no word and must
    // not come here.
    return *dayOf(cell).words.at(cell.position - 1);
}

Record Study::open(const Cell& cell)
{
    const Key id = database_.unusedKey("SELECT 1 FROM records WHERE id = ?");
    database_.run("INSERT INTO records (id, learner, course, day, cell) VALUES (?, ?, ?, ?, ?)",
                  {id, learner_.id, cell.course, cell.day, cell.position});
    return {id, learner_.id, cell};
}

void Study::skip(const Record& record)
{
    progress_.skip(record.cell);
}

Outcome<EpisodeScore> Study::finishEpisode(const Record& record, int lives)
{
    if (!isReported(record)) {
        // Must be read before reward, which clears the cell. It is stored so that a repeated
        // report shows the same bonus: a first clear with 3 lives is worth 100 + 10, a later one
        // 100.
        const bool firstClear = progress_.status(record.cell) != CellStatus::Clear;
        database_.run("UPDATE records SET lives = ?, first_clear = ? WHERE id = ?",
                      {lives, firstClear, record.id});
        reward(record, scoreEpisode(lives, firstClear).total());

        // A won game memorises a new word. Any other move is the learner's to make: a lost game
        // lists nothing, and a listed word stays where it is.
        const Word& word = wordAt(record.cell);
        if (lives > 0 && !lists_.listOf(word))
            lists_.move(word, List::Memorised, today_);
        // Comes after the move, because it writes down the list that the word is on by then.
        lists_.addStudied(word, today_);
    }
    const auto row = database_.row(
        "SELECT lives, first_clear, experience_before FROM records WHERE id = ?", {record.id});
    return {scoreEpisode(row->at(0).toInt(), row->at(1).toBool()), row->at(2).toInt()};
}

// Any result clears the boss, because the app moves on whatever the score.
Outcome<BossScore> Study::finishBoss(const Record& record, const BossReport& report)
{
    const int questions = bossQuestionCount(dayOf(record.cell));
    if (!isReported(record)) {
        database_.run(
            "UPDATE records SET wrong = ?, combo_bonus = ?, longest_combo = ? WHERE id = ?",
            {report.wrong, report.comboBonus, report.longestCombo, record.id});
        // With 10 questions and 1 wrong, this earns 9 * 10 - 2 = 88 plus the combo bonus. The day
        // must have words, since the grade divides by the question count.
        reward(record, scoreBoss(questions, report).total());
    }
    const auto row = database_.row(
        "SELECT wrong, combo_bonus, longest_combo, experience_before FROM records WHERE id = ?",
        {record.id});
    const BossReport first{row->at(0).toInt(), row->at(1).toInt(), row->at(2).toInt()};
    return {scoreBoss(questions, first), row->at(3).toInt()};
}

// Earns nothing: no screen would show the experience, nor a level-up.
void Study::markKnown(const Cell& cell)
{
    if (progress_.status(cell) == CellStatus::Clear)
        return;
    progress_.clear(cell, today_);
    // Unlike a won game, this also moves a word that was scrapped.
    lists_.move(wordAt(cell), List::Memorised, today_);
    lists_.addStudied(wordAt(cell), today_);
}

void Study::move(const Word& word, List list)
{
    lists_.move(word, list, today_);
}

void Study::reset()
{
    for (const char* sql : {
             "DELETE FROM cells WHERE learner = ?",
             "DELETE FROM records WHERE learner = ?",
             "DELETE FROM listed_words WHERE learner = ?",
             "DELETE FROM studied_words WHERE learner = ?",
             "DELETE FROM course_dates WHERE learner = ?",
         })
        database_.run(sql, {learner_.id});
    Accounts(database_).setExperience(learner_.id, 0);
}

bool Study::isReported(const Record& record) const
{
    // The test is for NULL and not for zero, because a learner's first report stores 0 as the
    // experience before it.
    return database_
        .row("SELECT 1 FROM records WHERE id = ? AND experience_before IS NOT NULL", {record.id})
        .has_value();
}

void Study::reward(const Record& record, int experience)
{
    // Saved before the sum below, as Outcome adds the score to it again: 150 before and 100 earned
    // make 250, past the 200 of level 1, so the learner is promoted.
    database_.run("UPDATE records SET experience_before = ? WHERE id = ?",
                  {learner_.experience, record.id});
    learner_.experience += experience;
    Accounts(database_).setExperience(learner_.id, learner_.experience);
    progress_.clear(record.cell, today_);
}

} // namespace pelinor::service
