/*
 * Downloads the listed files one at a time: fetch() starts a file, a complete or pass event ends
 * it, and endFile() counts it and schedules the next until the count reaches the list's size. A
 * failed file doesn't stop the run, but it decides which event finish() dispatches.
 */
#include "common/components/DownComponent.h"

#include "common/Screen.h"
#include "common/components/LevelBar.h"
#include "utils/StoredCourses.h"

namespace pelinor {
namespace {

// The watch only tells the learner: it is the network layer that gives up on a silent transfer.
constexpr int kSecondsUntilStalled = 3;

} // namespace

void DownloadPanel::setPosition(double x, double y)
{
    moveTo(x, y);
    files_ = data().commonData["downFiles"].children("downFileUrl");

    FileUtil& storage = FileUtil::getInstance();
    listen(storage, FileUtil::DOWN_PROGRESS,
           [this](const DownloadProgress& progress) { showProgress(progress.percent); });
    listen(storage, FileUtil::DOWN_COMPLETE, [this] { endFile(true); });
    listen(storage, FileUtil::DOWN_PASS,
           [this](const PassedFile& file) { endFile(file.reason != PassedFile::Failed); });
    // showProgress() sets the count back to 0, so "stalled" shows on the third tick without news,
    // and later progress returns the panel to "running".
    every(1s, [this] {
        if (++silentSeconds_ >= kSecondsUntilStalled)
            gotoFrame("stalled");
    });
    fetchSoon();
}

// In a later turn, because a stored file is reported at once and a long list would nest deeply.
void DownloadPanel::fetchSoon()
{
    showProgress(0);
    after(0s, [this] { fetch(); });
}

void DownloadPanel::fetch()
{
    // Tested before indexing, so an empty list finishes at once and counts as whole.
    if (filesDone_ == files_.size())
        return finish();
    const QString path = files_[filesDone_].text().trimmed();
    const QString domain = data().commonData["remoteDomain"].text().trimmed();
    FileUtil::getInstance().downFile(domain + path, path);
}

void DownloadPanel::endFile(bool isStored)
{
    // One failure sticks, whatever succeeds later.
    isWhole_ = isWhole_ && isStored;
    ++filesDone_;
    fetchSoon();
}

void DownloadPanel::showProgress(double percentOfFile)
{
    silentSeconds_ = 0;
    gotoFrame("running");
    // Files share the bar equally, whatever their size: with 1 of 4 done and the next at 50, (100
    // + 50) / 4 is 37.5, shown as 37%.
    const double percent = (100 * double(filesDone_) + std::clamp(percentOfFile, 0., 100.)) /
                           std::max(1., double(files_.size()));
    child<LevelBar>("downBar").setPercent(percent);
    child<TextField>("percentTxt").setText(QString::number(int(percent)) + '%');
    child<TextField>("countTxt").setText(QString("%1 / %2").arg(filesDone_).arg(files_.size()));
}

void DownloadPanel::finish()
{
    // Recorded before the event goes out, so its listeners find the course already stored.
    if (isWhole_) {
        storedCourses::recordChosenCourse();
        FileUtil::getInstance().savelogInfo();
    }
    dispatch(isWhole_ ? LOAD_COMPLETE : LOAD_FAILED);
    destroy();
}

void DownloadPanel::onDestroy()
{
    FileUtil::destroyInstance();
}

} // namespace pelinor
