// Learners: who they are, how they prove it, their settings and their experience.
#pragma once

#include "store/Database.h"

namespace pelinor::service {

struct Learner {
    Key id;
    QString name;
    int experience = 0; // All that was ever earned.
};

struct SignUp {
    QString login;
    QByteArray digest; // What the app sends in place of the password.
    QString name;
    QString mobile;
    bool wantsSms = false;
};

// How the service keeps a password's digest.
struct Password {
    QByteArray salt;
    QByteArray hash;
};

struct Settings {
    double musicVolume = 0;
    double effectVolume = 0;
    int cardAuto = 0;
    int cardSpeed = 0;
    int gameSpeed = 0;
    int mentor = 0;
};

class Accounts {
public:
    explicit Accounts(Database& database) : database_(database) {}

    // Slow on purpose, against guessing. The requests leave it to a Hasher.
    static QByteArray hash(const QByteArray& digest, const QByteArray& salt);
    static QByteArray newSalt();

    Key create(const SignUp& form); // Hashes on the spot.
    Key create(const SignUp& form, const Password& password);
    std::optional<Learner> find(Key id) const;
    std::optional<Key> idOf(const QString& login) const;
    std::optional<Password> password(Key id) const;
    bool accepts(Key id, const QByteArray& digest) const; // Hashes on the spot.

    Settings settings(Key id) const;
    void store(Key id, const Settings& settings);

    void setExperience(Key id, int experience);
    int rank(const Learner& learner) const; // Equals share a rank.

private:
    Database& database_;
};

} // namespace pelinor::service
