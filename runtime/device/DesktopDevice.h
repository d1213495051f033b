// The device as a Linux desktop presents it.
#pragma once

#include "runtime/device/Device.h"
#include "runtime/device/Keyring.h"

namespace pelinor {

class DesktopDevice final : public Device {
public:
    // The name is that of the storage directory and of the app in the keyring.
    explicit DesktopDevice(const QString& appName) : appName_(appName), keyring_(appName) {}

    // What must be set before the application object is made.
    static void prepareProcess();

    QString description() const override;
    QString storageDirectory() const override;
    bool hasStoragePermission() const override;
    void requestStoragePermission(Object& owner, std::function<void(bool)> done) override;
    CredentialStore& credentials() override { return keyring_; }
    VideoPlane* videoPlane() override { return nullptr; }
    void keepAwake() override;
    void exit() override;

private:
    void launch(const QUrl& url) override;

    QString appName_;
    Keyring keyring_;
};

} // namespace pelinor
