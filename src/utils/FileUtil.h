// The storage service. Every path is relative to the data folder, and one that would leave it is
// treated as a file that doesn't exist and can't be written.
#pragma once

#include "runtime/core/Singleton.h"
#include "runtime/net/Xml.h"

namespace pelinor {

struct DownloadProgress {
    qint64 loaded;
    qint64 total;
    double percent;
};

struct PassedFile {
    enum Reason { Folder, AlreadyStored, Failed };

    QString address; // The target's local address; for a folder, its path.
    Reason reason;
};

class FileUtil : public Object, public Singleton<FileUtil> {
public:
    // These two come also when the disk refuses, so that nobody is left waiting.
    static constexpr Event<> SAVE_LOGINFO_COMPLETE{"SAVE_LOGINFO_COMPLETE"};
    static constexpr Event<> REMOVE_COMPLETE{"REMOVE_COMPLETE"};

    static constexpr Event<> VERSION_NEW{"VERSION_NEW"};
    static constexpr Event<> VERSION_OLD{"VERSION_OLD"};
    static constexpr Event<> VERSION_EMPTY{"VERSION_EMPTY"};

    static constexpr Event<DownloadProgress> DOWN_PROGRESS{"DOWN_PROGRESS"};
    static constexpr Event<> DOWN_COMPLETE{"DOWN_COMPLETE"};
    static constexpr Event<PassedFile> DOWN_PASS{"DOWN_PASS"};

    static bool fileChk(const QString& path);
    // The file's local address if it exists, else the path unchanged.
    static QString fileURL(const QString& path);

    // A login-info record that names no learner.
    static Xml blankLogInfo();
    // Writes logInfoXML: its password to the credential store, the rest to the login-info file.
    void savelogInfo();
    // Completes a record just read from the file with the saved password.
    void restorelogInfo();

    // The empty path names the data folder itself. Reports at once if there is nothing to remove.
    void removeFile(const QString& path);
    // Fetches a course's file list into commonData and compares its release date.
    void versionChk(const QString& fileListAddress, const QString& rememberedDate);
    void cancelVersionChk() { versionCheck_.cancel(); }
    // Reports DOWN_PASS at once for a folder, a stored file and a target outside the data folder.
    void downFile(const QString& source, QString target);

private:
    Handle versionCheck_;
    Handle download_;
};

} // namespace pelinor
