/*
 * Keeps the app's files in its data folder: looks them up, removes them, downloads them and
 * compares their release date with the server's. Paths given by callers go through resolve(),
 * which confines them to that folder. Results come back as events, sometimes before the call
 * returns, so listeners must be attached first. A new version check or download cancels the one
 * before it.
 */
#include "utils/FileUtil.h"

#include "common/Data.h"
#include "content/Loading.h"
#include "popup/PopupContainer.h"
#include "runtime/device/Device.h"
#include "runtime/device/Files.h"
#include "runtime/net/Http.h"
#include "utils/SavedPassword.h"

#include <QDir>

namespace pelinor {
namespace {

// Empty for a path that leads out of the data folder.
QString resolve(const QString& path)
{
    const QString folder = QDir::cleanPath(device().storageDirectory() + '/' + Data::addStorageURL);
    const QString place = QDir::cleanPath(folder + '/' + path);
    // The slash matters: with the folder /data/app, the path /data/app2/x begins with the folder's
    // name but lies outside it.
    const bool isInside = place == folder || place.startsWith(folder + '/');
    return isInside && !path.contains(QChar::Null) ? place : QString();
}

QString localAddress(const QString& path)
{
    return QUrl::fromLocalFile(resolve(path)).toString();
}

void rememberFilePrefix(const Xml& fileList)
{
    for (const Xml& entry : fileList["downFiles"].children("downFileUrl")) {
        // Keeps what precedes the first marker: "files/b3_d1_x" gives "files/b3". If no entry has
        // it, the earlier prefix stays.
        if (const qsizetype end = entry.text().indexOf("_d1"); end >= 0) {
            data().filePath = entry.text().left(end);
            return;
        }
    }
}

} // namespace

bool FileUtil::fileChk(const QString& path)
{
    return QFileInfo::exists(resolve(path));
}

QString FileUtil::fileURL(const QString& path)
{
    // A file not stored keeps its path as given.
    return fileChk(path) ? localAddress(path) : path;
}

Xml FileUtil::blankLogInfo()
{
    Xml record = Xml::withRoot("log");
    record.set("id", {});
    record.set("password", {});
    return record;
}

void FileUtil::savelogInfo()
{
    SavedPassword::getInstance().store(data().logInfoXML["password"].text());
    Xml record = data().logInfoXML.exists() ? data().logInfoXML.clone() : blankLogInfo();
    // Cleared in the clone, so the password stays in the live record but is not written to the
    // file.
    record.set("password", {});
    // Reports that the write has ended, whether or not it succeeded.
    files::write(*this, resolve(Data::logFile), record.serialise(),
                 [this](bool) { dispatch(SAVE_LOGINFO_COMPLETE); });
}

void FileUtil::restorelogInfo()
{
    if (data().logInfoXML["password"].text().isEmpty())
        data().logInfoXML.set("password", SavedPassword::getInstance().value());
    else
        savelogInfo(); // An earlier version left the password in the file: move it out.
}

void FileUtil::removeFile(const QString& path)
{
    const QString place = resolve(path);
    // Removing the log file or the whole folder also forgets the password, which is kept
    // elsewhere.
    if (place == resolve({}) || place == resolve(Data::logFile))
        SavedPassword::getInstance().store({});
    // A file that is not there counts as removed.
    if (!fileChk(path))
        return dispatch(REMOVE_COMPLETE);

    busy().addLoading();
    // The indicator must go even if this service is dropped meanwhile.
    files::moveToTrash(busy(), place, [service = Ref(*this)](bool) {
        busy().removeLoading();
        if (service)
            service->dispatch(REMOVE_COMPLETE);
    });
}

void FileUtil::versionChk(const QString& fileListAddress, const QString& rememberedDate)
{
    versionCheck_.cancel();
    versionCheck_ = http().get(*this, fileListAddress, [=, this](const Http::Body& body) {
        // An unreadable list is treated like a failed request: the network popup appears and no
        // version event is sent.
        const std::optional<Xml> fileList = body ? Xml::parse(*body) : std::nullopt;
        if (!fileList) {
            popups().removePopup();
            popups().addPopup(PopupContainer::POPUP_NETWORK);
            return;
        }
        // Set before the events go out, so that their listeners can already read the new list.
        data().commonData = *fileList;
        rememberFilePrefix(*fileList);
        if (rememberedDate.isEmpty())
            dispatch(VERSION_EMPTY);
        else
            dispatch((*fileList)["releasedDate"] == rememberedDate ? VERSION_NEW : VERSION_OLD);
    });
}

void FileUtil::downFile(const QString& source, QString target)
{
    download_.cancel();
    if (target.startsWith('/'))
        target.remove(0, 1);
    // An empty target or "." also resolves to the folder itself, so there is nothing to download.
    if (target.endsWith('/') || resolve(target) == resolve({}))
        return dispatch(DOWN_PASS, {target, PassedFile::Folder});
    if (fileChk(target))
        return dispatch(DOWN_PASS, {localAddress(target), PassedFile::AlreadyStored});

    const auto finish = [this, target](bool stored) {
        if (stored)
            dispatch(DOWN_COMPLETE);
        else
            dispatch(DOWN_PASS, {localAddress(target), PassedFile::Failed});
    };
    const QString place = resolve(target);
    // A target outside the folder fails here, before a request is made.
    if (place.isEmpty())
        return finish(false);
    const auto store = [this, place, finish](const Http::Body& body) {
        // download_ now holds the write, so the next downFile() can cancel this stage as well.
        if (body)
            download_ = files::write(*this, place, *body, finish);
        else
            finish(false);
    };
    const auto progress = [this](qint64 loaded, qint64 total) {
        // An unknown total reports 0 percent instead of dividing by it; 50 of 200 gives 25.
        const double percent = total > 0 ? 100 * double(loaded) / double(total) : 0;
        dispatch(DOWN_PROGRESS, {loaded, total, percent});
    };
    download_ = http().get(*this, source, store,
                           {limits::kLargestDownload, limits::kLongestDownload, progress});
}

} // namespace pelinor
