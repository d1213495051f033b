/*
 * Fills a media folder with what it lacks of a catalog's files, under a lock file that keeps other
 * processes out. makeMissingMedia lists the jobs, drops those whose file exists if the stamp
 * matches the fingerprint, and runs the rest on a thread pool. A stamp that is absent or differs
 * has everything made again. A failed job leaves the folder without a stamp, so the next run
 * starts over.
 */
#include "media/MediaMaker.h"

#include "Failure.h"
#include "Files.h"
#include "media/AwardPictures.h"
#include "media/CoursePictures.h"
#include "media/MediaPaths.h"
#include "media/Recorder.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFontDatabase>
#include <QLockFile>
#include <QThreadPool>

#include <mutex>

namespace pelinor::service {
namespace {

// Raise it when the code draws or records differently, so that existing media are made again.
constexpr auto kRecipeVersion = "1";

struct Job {
    QString file; // The last one that it writes.
    std::function<void()> run;
};

QByteArray fingerprint(const Catalog& catalog)
{
    QCryptographicHash hash(QCryptographicHash::Sha256);
    hash.addData(QByteArray(kRecipeVersion));
    hash.addData(catalog.source);
    // QDir lists by name, so the same scenes give the same hash on each run.
    for (const QFileInfo& scene : QDir(":/data/scenes").entryInfoList())
        hash.addData(readFile(scene.filePath()));
    return hash.result().toHex();
}

std::vector<Job> listJobs(const Catalog& catalog, const QString& folder)
{
    std::vector<Job> jobs;
    const auto picture = [&](const QString& path, auto draw, auto... subject) {
        const QString file = folder + path;
        // The job runs after the loop has moved on, so it holds copies of the path, the function
        // and the subject.
        jobs.push_back({file, [=] {
                            makeFolder(QFileInfo(file).path());
                            if (!draw(subject...).save(file))
                                throw Failure("cannot write " + file);
                        }});
    };
    for (const auto& entry : catalog.words) {
        const Word& word = *entry.second;
        // The movie stands for the two sounds as well, since one run of recordWord writes all
        // three.
        jobs.push_back({folder + paths::movie(word), [=] { recordWord(word, folder); }});
        picture(paths::wordPicture(word), drawWordPicture, word);
        picture(paths::wordIcon(word), drawWordIcon, word);
    }
    for (const Group& group : catalog.groups) {
        picture(paths::groupIcon(group.id), drawGroupIcon, group);
        picture(paths::groupCard(group.id), drawGroupCard, group);
        picture(paths::groupMark(group.id), drawGroupMark, group);
        picture(paths::clearStamp(group.id), drawClearStamp, group);
    }
    for (const Mentor& mentor : catalog.mentors)
        picture(paths::mentorPicture(mentor), drawMentor, mentor);
    for (int level = 1; level <= paths::kTopBadgeLevel; ++level)
        picture(paths::levelBadge(level), drawLevelBadge, level);
    for (const Grade grade : {Grade::S, Grade::A, Grade::B, Grade::C})
        picture(paths::gradeStamp(grade), drawGradeStamp, grade);
    picture(paths::courseCountTag(), drawCourseCountTag);
    picture(paths::learnerPicture(), drawLearner);
    return jobs;
}

// Stops at the first failure and throws it.
void runInParallel(const std::vector<Job>& jobs, const MediaProgress& progress)
{
    const int total = int(jobs.size());
    std::mutex mutex;
    std::exception_ptr failure;
    int done = 0;
    progress(done, total);

    QThreadPool pool;
    for (const Job& job : jobs) {
        pool.start([&] {
            // The lock ends with this if, so jobs run side by side. A job already running when
            // another fails goes on to its end.
            if (const std::scoped_lock lock(mutex); failure)
                return;
            try {
                job.run();
                const std::scoped_lock lock(mutex);
                // Counting and reporting share one lock, so the counts arrive in order. If
                // progress throws, the lock is released before the handler takes it again.
                progress(++done, total);
            } catch (...) {
                const std::scoped_lock lock(mutex);
                failure = std::current_exception();
            }
        });
    }
    // The tasks refer to locals of this function, so it cannot leave before they end; after that,
    // failure can be read without the lock.
    pool.waitForDone();
    if (failure)
        std::rethrow_exception(failure);
}

// Qt would quietly draw with another font, and the pictures would then be kept.
void requireFont(const char* family, const char* package)
{
    if (!QFontDatabase::hasFamily(family))
        throw Failure(QString("the font %1 is missing; install %2").arg(family, package));
}

} // namespace

void makeMissingMedia(const Catalog& catalog, const QString& folder, const MediaProgress& progress)
{
    makeFolder(folder);
    // Held until the function returns, so checking the stamp and making the files are one step to
    // other processes.
    QLockFile lock(folder + "/.lock");
    lock.setStaleLockTime(0); // Only its owner's death frees it, however long the work takes.
    if (!lock.lock())
        throw Failure("cannot write to " + folder);

    // The stamp goes first and comes back last, so interrupted work is never taken for done.
    const QString stamp = folder + "/.stamp";
    const QByteArray wanted = fingerprint(catalog);
    std::vector<Job> jobs = listJobs(catalog, folder);
    if (QFile::exists(stamp) && readFile(stamp) == wanted)
        std::erase_if(jobs, [](const Job& job) { return QFile::exists(job.file); });
    if (jobs.empty())
        return;

    // A complete folder has returned by now and needs no fonts. Checking before the stamp goes
    // means that a missing font leaves existing media valid.
    requireFont("Noto Color Emoji", "fonts-noto-color-emoji");
    requireFont("NanumSquareRound", "fonts-nanum");
    QFile::remove(stamp);
    runInParallel(jobs, progress);
    writeFile(stamp, wanted);
}

} // namespace pelinor::service
