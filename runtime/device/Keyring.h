// The desktop's keyring, reached on a thread of its own because it may be slow or ask the user.
#pragma once

#include "runtime/device/Device.h"

#include <QThread>

namespace QKeychain {
class Job;
}

namespace pelinor {

class Keyring final : public CredentialStore {
public:
    explicit Keyring(QString service);
    // Gives the changes under way a moment to finish.
    ~Keyring() override;

    void read(Object& owner, const QString& key, std::function<void(QString)> done) override;
    void write(const QString& key, const QString& secret) override;
    void remove(const QString& key) override;

private:
    void start(const QString& key, std::function<QKeychain::Job*()> makeJob);

    QString service_;
    std::atomic<int> unfinished_ = 0;
    std::atomic<bool> closing_ = false;
    QThread thread_;
    QObject onThread_;
    QObject onAppThread_;
};

} // namespace pelinor
