// What one learner does on one date, and all that follows from it: progress, word lists and
// experience. It trusts its caller to name only cells that exist and are open.
#pragma once

#include "store/Accounts.h"
#include "study/Progress.h"
#include "study/Scoring.h"
#include "study/WordLists.h"

namespace pelinor::service {

// One go at a word's episode or at a boss.
struct Record {
    Key id;
    Key learner;
    Cell cell;
};

template <typename Score>
struct Outcome {
    Score score;
    int experienceBefore = 0;

    Level level() const { return levelAt(experienceBefore + score.total()); }
    bool promoted() const { return level().number > levelAt(experienceBefore).number; }
};

// Nothing for an unknown record, or one whose cell has left the course.
std::optional<Record> findRecord(Database& database, const Catalog& catalog, Key id);

int bossQuestionCount(const Day& day);

class Study {
public:
    Study(Database& database, const Catalog& catalog, Learner learner, QDate today);

    const Learner& learner() const { return learner_; }
    const Progress& progress() const { return progress_; }
    const WordLists& lists() const { return lists_; }
    const Day& dayOf(const Cell& cell) const;
    const Word& wordAt(const Cell& cell) const;

    Record open(const Cell& cell);
    void skip(const Record& record);

    // Only a record's first report counts; a later one gets the same outcome again.
    Outcome<EpisodeScore> finishEpisode(const Record& record, int lives);
    Outcome<BossScore> finishBoss(const Record& record, const BossReport& report);

    void markKnown(const Cell& cell);
    void move(const Word& word, List list);
    void reset(); // Keeps the account and its settings. This object is out of date afterwards.

private:
    bool isReported(const Record& record) const;
    void reward(const Record& record, int experience);

    Database& database_;
    const Catalog& catalog_;
    Learner learner_;
    QDate today_;
    Progress progress_;
    WordLists lists_;
};

} // namespace pelinor::service
