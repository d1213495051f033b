/*
 * Loads a learner's cells once and works out the state of days, courses and groups from that map.
 * A day opens when the one before it reaches 100 percent, a first day when its course is open.
 * Changes go to the database before the map, so a write that throws leaves the map as it was.
 */
#include "study/Progress.h"

#include <algorithm>

namespace pelinor::service {

Progress::Progress(Database& database, const Catalog& catalog, Key learner)
    : database_(database), catalog_(catalog), learner_(learner)
{
    for (const auto& row :
         database.rows("SELECT course, day, cell, cleared FROM cells WHERE learner = ?", {learner}))
        cells_[{row[0].toInt(), row[1].toInt(), row[2].toInt()}] =
            row[3].toBool() ? CellStatus::Clear : CellStatus::Skipped;
}

CellStatus Progress::status(const Cell& cell) const
{
    const auto found = cells_.find(cell);
    return found == cells_.end() ? CellStatus::Yet : found->second;
}

Status Progress::status(const Course& course, const Day& day) const
{
    // Tested before the lock, so a finished day stays clear even if the day before it is not.
    if (percent(course, day) == 100)
        return Status::Clear;
    const Day* previous = course.day(day.number - 1);
    const bool open = previous ? percent(course, *previous) == 100 : isOpen(course);
    return open ? Status::Studying : Status::Locked;
}

Status Progress::status(const Course& course) const
{
    if (percent(course) == 100)
        return Status::Clear;
    return isOpen(course) ? Status::Studying : Status::Locked;
}

Status Progress::status(const Group& group) const
{
    // Only the first and last courses decide, and the group must have at least one.
    if (status(group.courses.front()) == Status::Locked)
        return Status::Locked;
    return status(group.courses.back()) == Status::Clear ? Status::Clear : Status::Studying;
}

// Skipped words count: the app celebrates the day, and may go straight on to the boss, as soon as
// no word is left unopened.
int Progress::percent(const Course& course, const Day& day) const
{
    // All or nothing: a skipped boss still counts as 0, unlike a skipped word.
    if (day.isBoss())
        return status(Cell{course.id, day.number}) == CellStatus::Clear ? 100 : 0;
    const int words = int(day.words.size());
    int opened = 0;
    for (int position = 1; position <= words; ++position)
        opened += status(Cell{course.id, day.number, position}) != CellStatus::Yet;
    // Rounds down, so 100 means that all are opened: 2 of 3 gives 200 / 3 = 66. The day must have
    // words, or this divides by zero.
    return 100 * opened / words;
}

int Progress::percent(const Course& course) const
{
    int sum = 0;
    for (const Day& day : course.days)
        sum += percent(course, day);
    // Begun must never read as 0, which the app shows as not started.
    return sum == 0 ? 0 : std::max(1, sum / int(course.days.size()));
}

std::optional<int> Progress::nextWord(const Course& course, const Day& day) const
{
    for (int position = 1; position <= std::ssize(day.words); ++position) {
        if (status(Cell{course.id, day.number, position}) == CellStatus::Yet)
            return position;
    }
    return std::nullopt;
}

std::vector<QDate> Progress::studyDates(const Course& course) const
{
    std::vector<QDate> dates;
    for (const auto& row : database_.rows(
             "SELECT date FROM course_dates WHERE learner = ? AND course = ? ORDER BY date",
             {learner_, course.id}))
        dates.push_back(row[0].toDate());
    return dates;
}

void Progress::skip(const Cell& cell)
{
    database_.run("INSERT OR IGNORE INTO cells VALUES (?, ?, ?, ?, FALSE)",
                  {learner_, cell.course, cell.day, cell.position});
    // Like the insert above, this leaves an existing entry alone.
    cells_.try_emplace(cell, CellStatus::Skipped);
}

void Progress::clear(const Cell& cell, QDate date)
{
    database_.run("REPLACE INTO cells VALUES (?, ?, ?, ?, TRUE)",
                  {learner_, cell.course, cell.day, cell.position});
    database_.run("INSERT OR IGNORE INTO course_dates VALUES (?, ?, ?)",
                  {learner_, cell.course, date});
    cells_[cell] = CellStatus::Clear;
}

bool Progress::isOpen(const Course& course) const
{
    const Course* before = catalog_.course(course.prerequisite);
    // A course is open if the catalog finds no prerequisite for it. Otherwise the prerequisite
    // must be at 100, which skipped words can help it reach but a skipped boss cannot.
    return !before || percent(*before) == 100;
}

} // namespace pelinor::service
