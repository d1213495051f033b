// Hashes passwords on threads of its own, since each hash is slow on purpose and the service
// answers every other request on one thread.
#pragma once

#include <QObject>
#include <QThreadPool>

#include <functional>

namespace pelinor::service {

class Hasher : public QObject {
public:
    Hasher();
    ~Hasher() override;

    // `done` runs later, on this object's thread, with what Accounts::hash gives. It is destroyed
    // on that thread too, unrun if this object goes first. An urgent hash is made before every
    // other that has not begun, however long those have waited.
    void hash(const QByteArray& digest, const QByteArray& salt, bool isUrgent,
              std::function<void(const QByteArray&)> done);

private:
    QThreadPool pool_;
};

} // namespace pelinor::service
