/*
 * Creates an account and plays the catalog's sittings for it in one transaction, so that a failure
 * leaves no half-made learner. Each sitting has its own Study, dated back from today, and ends
 * when its words are used up or no day is left. Boss quizzes use up no words.
 */
#include "study/DemoLearner.h"

#include "study/Study.h"

#include <array>

namespace pelinor::service {
namespace {

// The lives left, word after word. The learner scraps each word whose game it lost.
constexpr std::array kLivesLeft{3, 0, 2, 3, 0, 3, 0};
constexpr BossReport kBossReport{.wrong = 1};

void sit(Study& study, const Course& course, int words)
{
    for (const Day& day : course.days) {
        const Status status = study.progress().status(course, day);
        if (status != Status::Studying)
            continue;
        if (day.isBoss()) {
            study.finishBoss(study.open({course.id, day.number}), kBossReport);
            continue;
        }
        while (const auto position = study.progress().nextWord(course, day)) {
            if (words-- == 0)
                return;
            // The count runs on across sittings: with 8 words studied, 8 % 7 = 1 picks 0 lives, so
            // the ninth game is lost.
            const int lives = kLivesLeft[study.lists().counts().studied % kLivesLeft.size()];
            const Record record = study.open({course.id, day.number, *position});
            study.finishEpisode(record, lives);
            if (lives == 0)
                study.move(study.wordAt(record.cell), List::Scrapped);
        }
    }
}

} // namespace

void seedDemoLearner(Database& database, const Catalog& catalog, const QString& login,
                     const QByteArray& digest, QDate today)
{
    database.transact([&] {
        Accounts accounts(database);
        const Key id = accounts.create({login, digest, catalog.demo.name, "01000000000"});
        for (const auto& sitting : catalog.demo.sittings) {
            // The learner is read again for each sitting, to start from the experience that the
            // last one stored.
            Study study(database, catalog, *accounts.find(id), today.addDays(-sitting.daysAgo));
            sit(study, *catalog.course(sitting.courseId), sitting.words);
        }
    });
}

} // namespace pelinor::service
