/*
 * Looks up what a request's parameters name, and refuses by parameter name when nothing fits. The
 * look-ups build on one another: openDay() goes through course(), and takes the caller's Study so
 * that the lock is judged by that learner's progress. Nothing is kept between calls, so each one
 * reads the query again.
 */
#include "api/Call.h"

#include "api/Refusal.h"

namespace pelinor::service {
namespace {

void requireOpen(Status status)
{
    if (status == Status::Locked)
        throw Refusal{"아직 열리지 않은 학습입니다."};
}

// What a look-up by the named parameter found.
template <typename Found>
decltype(auto) orRefuse(const Found& found, const char* parameter)
{
    if (!found)
        Query::refuse(parameter);
    // decltype(auto) keeps the reference that *found yields; plain auto would copy, leaving word()
    // and course() referring to a dead temporary.
    return *found;
}

} // namespace

Learner Call::learner() const
{
    const auto found = Accounts(database).find(query.key("pIdx"));
    if (!found)
        Query::refuseKey("pIdx");
    return *found;
}

Study Call::study() const
{
    return {database, catalog, learner(), today_};
}

Study Call::study(const Record& record) const
{
    // A record without its learner is no mistake of the client's, so value() throws and Api::run
    // answers with 500.
    return {database, catalog, Accounts(database).find(record.learner).value(), today_};
}

const Word& Call::word() const
{
    return orRefuse(catalog.word(query.integer("vocaIdx")), "vocaIdx");
}

const Course& Call::course() const
{
    return orRefuse(catalog.course(query.integer("courseIdx")), "courseIdx");
}

const Course& Call::openCourse(const Study& study) const
{
    requireOpen(study.progress().status(course()));
    return course();
}

const Day& Call::openWordDay(const Study& study) const
{
    return openDay(study, false);
}

const Day& Call::openBossDay(const Study& study) const
{
    return openDay(study, true);
}

Record Call::episodeRecord() const
{
    return record(false);
}

Record Call::bossRecord() const
{
    return record(true);
}

const Day& Call::openDay(const Study& study, bool boss) const
{
    const Day* day = course().day(query.integer("dayOrder"));
    // A day of the other kind is refused like a missing one, so a word endpoint cannot open a
    // boss, nor the reverse.
    if (!day || day->isBoss() != boss)
        Query::refuse("dayOrder");
    requireOpen(study.progress().status(course(), *day));
    return *day;
}

Record Call::record(bool boss) const
{
    const auto found = findRecord(database, catalog, query.key("logCellSubIdx"));
    if (!found)
        Query::refuseKey("logCellSubIdx");
    if ((found->cell.position == Cell::kBoss) != boss)
        Query::refuse("logCellSubIdx");
    return *found;
}

} // namespace pelinor::service
