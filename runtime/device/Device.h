// What the app asks of the machine that it runs on. Answers come in a later turn.
#pragma once

#include "runtime/core/Object.h"

#include <QImage>
#include <QRect>
#include <QString>
#include <QUrl>

namespace pelinor {

// The platform's protected store for secrets. Without one, nothing is kept and reads are empty.
// Calls take effect in the order made.
class CredentialStore {
public:
    virtual ~CredentialStore() = default;

    virtual void read(Object& owner, const QString& key, std::function<void(QString)> done) = 0;
    virtual void write(const QString& key, const QString& secret) = 0;
    virtual void remove(const QString& key) = 0;
};

// A hardware overlay for movies, placed by a rectangle of the stage.
class VideoPlane {
public:
    virtual ~VideoPlane() = default;

    virtual void setViewport(const QRect& viewport) = 0;
    virtual void show(const QImage& picture) = 0;
};

class Device {
public:
    virtual ~Device() = default;

    virtual QString description() const = 0;

    virtual QString storageDirectory() const = 0;
    virtual bool hasStoragePermission() const = 0;
    virtual void requestStoragePermission(Object& owner, std::function<void(bool)> done) = 0;
    virtual CredentialStore& credentials() = 0;

    // Null where there is none.
    virtual VideoPlane* videoPlane() = 0;

    virtual void keepAwake() = 0;
    virtual void exit() = 0;

    // Opens the system's browser or store. Only http, https and market addresses are passed on.
    void openUrl(const QString& address)
    {
        const QUrl url(address);
        if (url.isValid() && QStringList{"http", "https", "market"}.contains(url.scheme()))
            launch(url);
    }

private:
    virtual void launch(const QUrl& url) = 0;
};

} // namespace pelinor
